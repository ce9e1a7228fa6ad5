// What can go wrong. Every failure ends the program.
#pragma once

#include <cstdint>
#include <string_view>

namespace menu {

struct Failure {
  std::string_view Message;
  bool SetUpClass = false;  // reported with neither place nor key prompt
};

namespace failure {

inline constexpr Failure IllegalFunctionCall{"Illegal function call"};
inline constexpr Failure Overflow{"Overflow"};
inline constexpr Failure OutOfMemory{"Out of memory"};
inline constexpr Failure FileNotFound{"File not found"};
inline constexpr Failure PathNotFound{"Path not found"};
inline constexpr Failure AccessError{"Path/File access error"};
inline constexpr Failure PermissionDenied{"Permission denied"};
inline constexpr Failure BadFileMode{"Bad file mode"};
inline constexpr Failure DiskNotReady{"Disk not ready"};
inline constexpr Failure DiskMediaError{"Disk-media error"};
inline constexpr Failure DeviceTimeout{"Device timeout"};
inline constexpr Failure DeviceFault{"Device fault"};
inline constexpr Failure OutOfPaper{"Out of paper"};
inline constexpr Failure DeviceUnavailable{"Device unavailable"};
inline constexpr Failure DeviceIoError{"Device I/O error"};

inline constexpr Failure ArenaError{"DOS memory-arena error", true};
inline constexpr Failure FarHeapCorrupt{"Far heap corrupt", true};
inline constexpr Failure DosTooOld{"Requires DOS 2.10 or later", true};

}  // namespace failure

// The stretches of the flow. A report names the last one entered as its "line".
enum class Label : uint16_t {
  StartUp = 10,
  MainMenu = 20,
  MenuItem = 30,
  ListMenu = 40,
  Exit = 50,
};

}  // namespace menu
