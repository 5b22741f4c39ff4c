/*
 * Turns messages into JSON, posts them, and fetches the remote configuration. OnCreate copies the
 * settings into the transport; OnStart then picks the logger endpoint, starts the client, sends
 * the user notice and asks for the configuration. The client must be started before the notice,
 * which carries the version, platform and country that Start reads from the device. Log messages
 * travel from CSMessage::Send through NetManager::Send to IESend. A configuration answer travels
 * from IEGet through CallbackSuccess to the listeners of OnCallback.
 */
#include "services/network/net_manager.h"

#include <regex>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/net/json.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "services/remote/remote_config.h"

namespace throng {
namespace {

constexpr float kTimeout = 5;
constexpr size_t kLoggedAnswer = 300;  ///< Bytes of an answer that the log shows.

std::string_view EnvironmentName(Evironment environment) {
    return environment == Evironment::DEV ? "DEV" : "RELEASED";
}

std::string Shortened(std::string_view text) {
    return log::Quoted(text, kLoggedAnswer);
}

// An empty address means that no server is set, so the failure is expected and is logged as
// information. A failure at a real address is a warning, with the key masked.
void WarnFailure(const std::string& address, const http::Response& answer) {
    if (address.empty()) return log::Info("Not sent: {}", answer.error);
    log::Warn("{}: {}", NetMonobehavior::Masked(address), answer.error);
}

// The transport component must exist before anything is sent or loaded through the client.
NetMonobehavior& Transport() {
    return *NetMonobehavior::Instance();
}

class CSNotifyUser : public CSMessage {
public:
    std::string request_id, player_id, player_name, version, platform, country, timezone;

    std::string_view ClassName() const override { return "CSNotifyUser"; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["request_id"] = request_id;
        out["player_id"] = player_id;
        out["player_name"] = player_name;
        out["version"] = version;
        out["platform"] = platform;
        out["country"] = country;
        out["timezone"] = timezone;
    }
};

}  // namespace

// At 12:00 UTC in a zone two hours ahead, the result is the count for 14:00 UTC, 7,200,000 ms more
// than the true Unix time. Don't compare it with real UTC stamps.
int64_t ClientTimeNow() {
    // The local clock's reading, counted as if it were UTC.
    const auto local = clock::Wall() + clock::ZoneOffset();
    return std::chrono::duration_cast<std::chrono::milliseconds>(local.time_since_epoch()).count();
}

// ---- The transport.

void NetMonobehavior::OnCreate() {
    QSDK_PersistentSingleton::OnCreate();
    // The base call can leave this object no longer alive; the settings are then not read into it.
    if (!IsAlive()) return;
    const Settings& settings = CurrentSettings();
    accessKey = settings.api.accessKey;
    eviroment = settings.api.development ? Evironment::DEV : Evironment::RELEASED;
    apiAddress = settings.api.address;
    // With no logger address no row is added. OnStart then finds nothing and starts the client
    // with an empty address.
    if (!settings.logger.address.empty()) {
        _gameUris[settings.appId] =
            fmt::format("{}/?apikey={}", settings.logger.address, http::Escape(settings.logger.apiKey));
    }
}

std::string NetMonobehavior::Masked(std::string_view address) {
    // The first group keeps the separator and the name, and the value up to the next & or # is
    // replaced: ?apikey=abc&x=1 becomes ?apikey=***&x=1. The match ignores case, and the
    // expression is built once because it is static.
    static const std::regex kKey("([?&]apikey=)[^&#]*", std::regex::icase);
    return std::regex_replace(std::string(address), kKey, "$1***");
}

void NetMonobehavior::OnStart() {
    const auto row = _gameUris.find(CurrentSettings().appId);
    const std::string address = row == _gameUris.end() ? "" : row->second;
    log::Info("Start Connect With: {}", Masked(address));
    auto& client = NetManager::Instance();
    client.Start(address);
    client.SendNotifyUser();
    client.LoadRemoteConfig("");
}

void NetMonobehavior::IESend(const std::string& address, std::string jsonText, bool requireAccessKey,
                             WebCallback success, WebCallback error) {
    http::Request request{.address = address,
                          .headers = {{"Accept", "text/json"}, {"Content-Type", "application/json"}},
                          .body = std::move(jsonText),
                          .chunked = true,
                          .timeout = kTimeout};
    // Logger posts pass false and carry their key in the address; the user notice passes true.
    if (requireAccessKey) request.headers.emplace_back("access-key", accessKey);
    http::Send(std::move(request), {*this, [address, success, error](const http::Response& answer) {
                                        // Any answer from the server counts here, while IEGet
                                        // demands a success status, because the body of an error
                                        // page must not be read as a configuration.
                                        if (!answer.Answered()) {
                                            if (error) error(answer);
                                            WarnFailure(address, answer);
                                            return;
                                        }
                                        // An error status counts as delivered; only the log tells.
                                        if (success) success(answer);
                                        log::Info("Response-Send: {} ", Shortened(answer.body));
                                    }});
}

void NetMonobehavior::IEGet(const std::string& address, WebCallback success, WebCallback error) {
    http::Request request{.address = address, .headers = {{"access-key", accessKey}}, .timeout = kTimeout};
    http::Send(std::move(request), {*this, [address, success, error](const http::Response& answer) {
                                        if (!answer.Succeeded()) {
                                            if (error) error(answer);
                                            WarnFailure(address, answer);
                                            return;
                                        }
                                        if (success) success(answer);
                                        log::Info("Response-Get: {} ", Shortened(answer.body));
                                    }});
}

void NetMonobehavior::LoadEvent(const std::string& key, WebCallback success, WebCallback error) {
    // With no server set the request still goes out to nowhere, and fails quietly like any other.
    std::string address;
    if (!apiAddress.empty()) {
        address = fmt::format("{}/api/remote_config.jsp?player_id={}", apiAddress, http::Escape(device::UniqueId()));
        // An empty key, as OnStart passes, leaves the parameter out, so the query is just
        // player_id and environment.
        if (!key.empty()) address += "&key=" + http::Escape(key);
        address += fmt::format("&environment={}", EnvironmentName(eviroment));
    }
    log::Info("_url: {}", Masked(address));
    IEGet(address, std::move(success), std::move(error));
}

// ---- Messages.

CSMessage::CSMessage() : clientTime(ClientTimeNow()) {}

// clientTime was stamped when the message was constructed, so converting or sending it later
// doesn't change it. It goes in first, and the derived class appends its fields after it.
std::string CSMessage::ToJson() const {
    nlohmann::ordered_json out;
    out["clientTime"] = clientTime;
    WriteFields(out);
    return json::Compact(out);
}

void CSMessage::Send(bool /*isImportant*/) const {
    NetManager::Instance().Send(*this);
}

ClientFacts::ClientFacts() {
    const auto& client = NetManager::Instance();
    country = client.country;
    version = client.version;
    platform = client.platform;
}

// ---- The client.

NetManager& NetManager::Instance() {
    return PerRun<NetManager>();
}

Event<>& NetManager::OnCallback() {
    return PerRun<Event<>>();
}

// Has to run before log messages are built, since each copies these values at construction. An
// empty loggerUri is allowed: posts then fail with an information line.
void NetManager::Start(std::string loggerUri) {
    uri = std::move(loggerUri);
    version = device::AppVersion();
    platform = "android";
    country = device::Region();
}

void NetManager::Send(const CSMessage& message) {
    const std::string text = message.ToJson();
    // The time printed here is that of sending; the one inside the text is that of building and
    // may be earlier.
    log::Warn("{} {} {}", ClientTimeNow(), message.ClassName(), text);
    Transport().IESend(uri, text, false);
}

void NetManager::Send(const std::string& address, bool requireAccessKey, const CSMessage& message) {
    Transport().IESend(address, message.ToJson(), requireAccessKey);
}

void NetManager::SendNotifyUser() {
    CSNotifyUser notice;
    // Milliseconds followed directly by the device identifier: 1700000000000 and abc give
    // 1700000000000abc.
    notice.request_id = fmt::format("{}{}", ClientTimeNow(), device::UniqueId());
    notice.player_id = device::UniqueId();
    notice.player_name = device::UniqueId();
    notice.version = version;
    notice.platform = platform;
    notice.country = country;
    notice.timezone = device::TimeZoneName();
    const std::string& api = Transport().apiAddress;
    // With no API base the whole address stays empty. A bare path would make WarnFailure report a
    // warning where none is due.
    Send(api.empty() ? "" : api + "/api/user.jsp", true, notice);
}

void NetManager::LoadRemoteConfig(const std::string& key) {
    Transport().LoadEvent(
        key, [this](const http::Response& answer) { CallbackSuccess(answer); },
        [this](const http::Response& answer) { CallbackFail(answer); });
}

void NetManager::CallbackSuccess(const http::Response& request) {
    const std::string& text = request.body;
    // A cheap filter before parsing: an empty body, or one without the text data anywhere, such as
    // {}, is dropped without a log line. Passing it proves little; OnData decides.
    if (text.empty() || text.find("data") == std::string::npos) return;
    log::Info("---------------callback true");
    if (!CSRemoteConfig::OnData(text)) {
        log::Warn("The configuration answer was not a configuration; the stored one stays");
        return;
    }
    // Raised only after OnData has accepted the text, because listeners such as WQ_PushMoreGames
    // read the stored configuration and would otherwise see the old one.
    OnCallback()();
}

// The body is often empty when no answer came; the reason stands in the line that WarnFailure logs
// right after this.
void NetManager::CallbackFail(const http::Response& request) {
    log::Info("failed remote callback: {}", Shortened(request.body));
}

}  // namespace throng
