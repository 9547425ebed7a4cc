# The BMP reader's fuzz target. It compiles the reader's few sources itself, so
# only they carry the fuzzer's coverage instrumentation.
add_executable(bmp_reader_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/bmp_reader_fuzzer.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/bmp_file.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/bmp_layout.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/picture_data.cpp)
target_include_directories(bmp_reader_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(bmp_reader_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
target_link_options(bmp_reader_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(bmp_reader_fuzzer PRIVATE Qt6::Core Qt6::Gui)

# Reading any picture by its content; the libraries themselves are not instrumented.
add_executable(picture_reader_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/picture_reader_fuzzer.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/picture_files.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/jpeg_file.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/png_file.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/bmp_file.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/bmp_layout.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/picture_data.cpp)
target_include_directories(picture_reader_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(picture_reader_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
target_link_options(picture_reader_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(picture_reader_fuzzer PRIVATE Qt6::Core Qt6::Gui JPEG::JPEG PNG::PNG)

# The layered Photoshop file reader.
add_executable(psd_reader_fuzzer
  ${CMAKE_CURRENT_LIST_DIR}/psd_reader_fuzzer.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/psd_file.cpp
  ${PROJECT_SOURCE_DIR}/src/platform/picture_data.cpp)
target_include_directories(psd_reader_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(psd_reader_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined -fno-omit-frame-pointer)
target_link_options(psd_reader_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(psd_reader_fuzzer PRIVATE Qt6::Core Qt6::Gui ZLIB::ZLIB)
