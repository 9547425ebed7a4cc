#pragma once

namespace qm {

// The version number of the program, in four parts.
inline constexpr const char* kProgramVersion = "5.0.0.146";

} // namespace qm
