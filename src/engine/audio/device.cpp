/*
 * Lends out a fixed set of OpenAL sources and keeps each sound file in a buffer after its first
 * use. Start looks up the buffer, finds a free source and hands back a Channel, whose deleter
 * returns the slot. The Device owns the slots, so each Channel must be gone before it is
 * destroyed.
 */
#include "engine/audio/device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/audio/wav.h"
#include "engine/core/log.h"

namespace throng::audio {
namespace {

constexpr int kChannels = 64;
/// A file up to this size is read on the spot, so a cue is never late; a larger one is read on another thread.
constexpr uintmax_t kSmallFileBytes = 256 * 1024;

/// Sound drivers print a page of complaints on a machine with no sound card; this keeps them off the terminal.
class QuietStandardError {
public:
    // Swaps the descriptor itself, so that output from C libraries is caught as well. It holds for
    // the whole process: what other threads print meanwhile is lost too.
    QuietStandardError() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }

private:
    int saved;
};

// May run on another thread, which works because the current OpenAL context is shared by the
// process. A runtime_error becomes 0, a name OpenAL never gives a buffer, and is logged once per
// file as the future keeps the result.
ALuint LoadBuffer(const std::filesystem::path& file) {
    try {
        const wav::Sound sound = wav::Read(file);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound.samples.data(),
                     static_cast<ALsizei>(sound.samples.size() * sizeof(int16_t)), sound.rate);
        return buffer;
    } catch (const std::runtime_error& failure) {
        log::Error("A sound stays silent: {}", failure.what());
        return 0;
    }
}

bool IsSounding(ALuint source) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

Channel::Channel(Slot& free) : slot(&free, GiveBack{.stop = true}) {
    free.lent = true;
}

void Channel::Set(const Playback& playback) {
    alSourcef(slot->source, AL_GAIN, playback.gain);
    alSourcef(slot->source, AL_PITCH, playback.pitch);
    alSourcei(slot->source, AL_LOOPING, playback.loop);
}

void Channel::GiveBack::operator()(Slot* slot) const {
    // With looping off, a channel told to ring out ends with its current pass instead of repeating
    // for ever.
    alSourcei(slot->source, AL_LOOPING, AL_FALSE);
    if (stop) alSourceStop(slot->source);
    slot->lent = false;
}

struct Device::Connection {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> output{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
};

std::unique_ptr<Device> Device::Open() {
    // The limiter catches what peaks remain when many sounds meet. Nothing is placed in space, so no head filter.
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    const QuietStandardError quiet;
    auto connection = std::make_unique<Connection>();
    connection->output.reset(alcOpenDevice(nullptr));
    if (!connection->output) return nullptr;
    connection->context.reset(alcCreateContext(connection->output.get(), kAttributes));
    if (!connection->context || !alcMakeContextCurrent(connection->context.get())) return nullptr;
    return std::unique_ptr<Device>(new Device(std::move(connection)));
}

Device::Device(std::unique_ptr<Connection> connection) : connection(std::move(connection)), slots(kChannels) {
    for (auto& slot : slots) alGenSources(1, &slot.source);
}

Device::~Device() {
    // Sources go first, as OpenAL refuses to delete a buffer still attached to one. The get below
    // waits for a file that is still loading.
    for (const auto& slot : slots) alDeleteSources(1, &slot.source);
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer.get());
    alcMakeContextCurrent(nullptr);
}

std::optional<Channel> Device::Start(const std::filesystem::path& file, double offset, const Playback& playback) {
    const ALuint buffer = BufferOf(file);
    // A channel that is ringing out is no longer lent but still sounds, so both are checked.
    const auto free = std::ranges::find_if(slots, [](auto& slot) { return !slot.lent && !IsSounding(slot.source); });
    if (buffer == 0 || free == slots.end()) return std::nullopt;
    Channel channel(*free);
    channel.Set(playback);
    alSourcei(free->source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(free->source, AL_SEC_OFFSET, static_cast<float>(offset));
    alSourcePlay(free->source);
    return channel;
}

void Device::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(connection->output.get());
}

unsigned Device::BufferOf(const std::filesystem::path& file) {
    auto& buffer = buffers[file];
    if (!buffer.valid()) {
        std::error_code unreadable;
        // On an error the size comes back as the largest number, so a missing file counts as large
        // and fails on the other thread.
        const bool small = std::filesystem::file_size(file, unreadable) <= kSmallFileBytes;
        buffer = std::async(small ? std::launch::deferred : std::launch::async, LoadBuffer, file);
    }
    // A zero wait only asks. A deferred load answers "deferred", not "timeout", so get runs it
    // here and now; a threaded one yields 0 until it is done.
    return buffer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout ? 0 : buffer.get();
}

}  // namespace throng::audio
