// The transport to the maker's two servers: the logger, which takes one JSON message per logged event, and the API,
// which takes a user notice at start and answers the configuration request. NetMonobehavior does the HTTP;
// NetManager holds the facts every message carries and raises OnCallback when a configuration is accepted.
//
// Nothing is queued or retried: a message whose post fails is lost, with a warning in the log.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/net/http.h"
#include "framework/core/singleton.h"

namespace throng {

enum class Evironment { RELEASED, DEV };

/// What a request's callbacks are given.
using WebCallback = std::function<void(const http::Response&)>;

class NetMonobehavior : public QSDK_PersistentSingleton<NetMonobehavior> {
public:
    std::string accessKey;
    Evironment eviroment = Evironment::RELEASED;
    std::map<std::string, std::string> _gameUris;  ///< Logger endpoint by application identifier.
    std::string apiAddress;                        ///< The remote API's base, with no closing slash.

    void OnCreate() override;
    void OnStart() override;

    void IESend(const std::string& address, std::string jsonText, bool requireAccessKey, WebCallback success = {},
                WebCallback error = {});
    void IEGet(const std::string& address, WebCallback success = {}, WebCallback error = {});
    void LoadEvent(const std::string& key, WebCallback success, WebCallback error);

    /// The address as the log may show it: a key in its query is masked.
    static std::string Masked(std::string_view address);

private:
    bool configured = false;
};

/// A message: `clientTime`, then its own fields in order.
class CSMessage {
public:
    CSMessage();
    virtual ~CSMessage() = default;

    int64_t clientTime;  ///< Milliseconds to the local clock's reading from 1970, as if that reading were UTC.

    virtual std::string_view ClassName() const = 0;
    std::string ToJson() const;
    void Send(bool isImportant = false) const;

protected:
    virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
};

/// The device facts of the log messages, copied when one is built.
struct ClientFacts {
    std::string country, version, platform;
    ClientFacts();
};

class NetManager {
public:
    std::string uri;
    std::string platform = "PC";
    std::string version = "1.0";
    std::string country = "EN";

    /// The run's one client, made at first use.
    static NetManager& Instance();
    /// Raised after a configuration was accepted and stored.
    static Event<>& OnCallback();

    void Start(std::string loggerUri);
    void Send(const CSMessage& message);
    void Send(const std::string& address, bool requireAccessKey, const CSMessage& message);
    void SendNotifyUser();
    void LoadRemoteConfig(const std::string& key);

    void CallbackSuccess(const http::Response& request);
    void CallbackFail(const http::Response& request);
};

/// The time a message is stamped with now.
int64_t ClientTimeNow();

}  // namespace throng
