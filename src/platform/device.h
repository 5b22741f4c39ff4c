// What the game may ask of the machine it runs on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace throng::device {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// 32 hexadecimal digits, drawn at random once per installation and kept with the saved values. It is sent to
/// servers, so it is made of nothing that identifies the machine.
std::string UniqueId();
int MemoryMegabytes();
/// From the network interfaces, unless the settings say otherwise.
Reachability Network();
inline bool IsOnline() {
    return Network() != Reachability::NotReachable;
}

/// As in "BR"; "ZZ" when the system names none.
std::string Region();
/// As in "pt"; "en" when the system names none.
std::string Language();
/// The name of the zone's standard time, as in "CET".
std::string TimeZoneName();

/// Since the process began, by the kernel's clock, which counts in hundredths of a second.
double SecondsSinceLaunch();
/// What the process holds in memory now, and the most it has held.
double ResidentMegabytes();
double PeakResidentMegabytes();

std::string AppId();
std::string AppVersion();

/// Hands the address to the system's browser or the application of its scheme, without a shell. An empty one, or one
/// with no scheme, is only logged. Check an address from a server with http::IsWebAddress first.
void OpenAddress(std::string_view address);

/// For the playtest driver: for the rest of the run the device is the same on every machine. A new identifier follows
/// from `seed`, the place is "US", "en" and "UTC", the network is reachable, and addresses are logged but not opened.
void Simulate(uint64_t seed, int memoryMegabytes);
/// For the playtest driver: holds over the interfaces and the settings.
void InjectNetwork(Reachability reachability);

}  // namespace throng::device
