# The settings and project files' INI reader and the raw data file's line parser.
# Each target compiles its few sources itself, so only they carry the fuzzer's
# coverage instrumentation and the targets build in a minute.
foreach(target ini_file_fuzzer raw_data_lines_fuzzer)
  add_executable(${target} ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp ${PROJECT_SOURCE_DIR}/src/platform/text_codec.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_libraries(${target} PRIVATE Qt6::Core)
endforeach()
target_sources(ini_file_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/ini_file.cpp
                                       ${PROJECT_SOURCE_DIR}/src/platform/atomic_save.cpp)
target_sources(raw_data_lines_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src/core/project/raw_data_format.cpp)
