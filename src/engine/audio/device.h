// The sound card, through OpenAL: loaded clips and a fixed set of channels to play them on. Only the mixer uses it.
#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace throng::audio {

struct Playback {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
};

/// The loan of one of the device's channels. Dropping it silences the channel and gives it back.
class Channel {
public:
    void Set(const Playback& playback);
    /// Lets the clip finish after the loan ends, for the device runs a little behind the game.
    void RingOut() { slot.get_deleter().stop = false; }

private:
    friend class Device;

    struct Slot {
        unsigned source = 0;
        bool lent = false;
    };
    struct GiveBack {
        bool stop;
        void operator()(Slot* slot) const;
    };

    explicit Channel(Slot& free);

    std::unique_ptr<Slot, GiveBack> slot;
};

class Device {
public:
    /// Nothing if the machine has no sound output.
    static std::unique_ptr<Device> Open();
    ~Device();

    /// Plays `file` from `offset` seconds. Nothing while the file is still loading or every channel is busy.
    std::optional<Channel> Start(const std::filesystem::path& file, double offset, const Playback& playback);
    void SetPaused(bool paused);

private:
    struct Connection;

    explicit Device(std::unique_ptr<Connection> connection);
    /// 0 until it has loaded, and for good if it cannot.
    unsigned BufferOf(const std::filesystem::path& file);

    std::unique_ptr<Connection> connection;
    std::vector<Channel::Slot> slots;
    std::map<std::filesystem::path, std::shared_future<unsigned>> buffers;
};

}  // namespace throng::audio
