#pragma once
#include <string>

namespace platform {

enum class HexCase { Lower, Upper };

// A random id of `digits` hexadecimal digits from the operating system's entropy source, for ids
// that must differ between installs and accounts (never from the game's seeded generator, which
// tests fix and which would hand every install the same id).
std::string randomHexId(int digits, HexCase letterCase);

}  // namespace platform
