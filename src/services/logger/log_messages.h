// The logger's messages. Each is written as one compact object: clientTime, then the fields in the order here.
#pragma once

#include "services/network/net_manager.h"

namespace throng {

/// The three device facts that close every log message, in this order.
class CSLogMessage : public CSMessage {
protected:
    // WriteFields of each class derived from this one calls it last. ordered_json keeps insertion
    // order, so the place of that call is what puts the facts at the end.
    void WriteFacts(nlohmann::ordered_json& out) const {
        out["country"] = facts.country;
        out["version"] = facts.version;
        out["platform"] = facts.platform;
    }

    // Its constructor copies NetManager's values, so a message built before NetManager::Start
    // carries the defaults: country EN, version 1.0, platform PC.
    ClientFacts facts;
};

// The strings start empty and level starts at 0. WriteFields puts down every key regardless, so a
// field the builder leaves alone goes out as an empty string or 0 and is not omitted.
class CSAdLog : public CSLogMessage {
public:
    std::string sessionId, type, adId, adSource, adName, adWhere;
    int level = 0;

    std::string_view ClassName() const override { return "CSAdLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["sessionId"] = sessionId;
        out["type"] = type;
        out["adId"] = adId;
        out["adSource"] = adSource;
        out["adName"] = adName;
        out["adWhere"] = adWhere;
        out["level"] = level;
        WriteFacts(out);
    }
};

class CSLevelLog : public CSLogMessage {
public:
    int level = 0;
    std::string difficulty;
    int duration = 0;
    std::string status, where;

    std::string_view ClassName() const override { return "CSLevelLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["level"] = level;
        out["difficulty"] = difficulty;
        out["duration"] = duration;
        out["status"] = status;
        out["where"] = where;
        WriteFacts(out);
    }
};

class CSInAppLog : public CSLogMessage {
public:
    std::string productId, transactionId, purchaseToken, currencyCode, price, where;
    int level = 0;

    std::string_view ClassName() const override { return "CSInAppLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["productId"] = productId;
        out["transactionId"] = transactionId;
        out["purchaseToken"] = purchaseToken;
        out["currencyCode"] = currencyCode;
        out["price"] = price;
        out["where"] = where;
        out["level"] = level;
        WriteFacts(out);
    }
};

class CSResourceLog : public CSLogMessage {
public:
    std::string flowType, itemType, itemId, currency;
    // Both stay integers, so they are written as JSON numbers, without quotes.
    int amount = 0, level = 0;

    std::string_view ClassName() const override { return "CSResourceLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["flowType"] = flowType;
        out["itemType"] = itemType;
        out["itemId"] = itemId;
        out["currency"] = currency;
        out["amount"] = amount;
        out["level"] = level;
        WriteFacts(out);
    }
};

// Derives from CSMessage directly, so no device facts are copied or appended: the builder must set
// platform and version itself, and no country is sent.
class CSFirstOpenLog : public CSMessage {
public:
    // eventType alone has a preset value; the other four are empty until the builder fills them.
    std::string userId, gameId, platform, version, eventType = "firstOpen";

    std::string_view ClassName() const override { return "CSFirstOpenLog"; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["userId"] = userId;
        out["gameId"] = gameId;
        out["platform"] = platform;
        out["version"] = version;
        out["eventType"] = eventType;
    }
};

}  // namespace throng
