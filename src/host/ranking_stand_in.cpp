/*
 * Serves the game's ranking protocol over TLS on a loopback port of this machine. Server's
 * constructor takes the folder lock, writes the authority's certificate for the client, binds a
 * port and starts the listening thread. Each request passes through Handle, which decrypts the
 * device record from the query and parses the body, then hands both to Send or UpdateName. These
 * work on the ranking table and reply with an envelope of a code and a text. A ranking list
 * travels in that text as JSON, encrypted under the same key as the device record and then written
 * as Base64.
 */
#include "host/ranking_stand_in.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/des.h"
#include "engine/storage/folder_lock.h"
#include "host/loopback_identity.h"
#include "host/ranking_table.h"

namespace plume {

namespace {

/// Ordered, so that the members go out in the order of the protocol.
using JsonValue = nlohmann::ordered_json;

/// The codes of the service's envelope.
enum class ReplyCode : int {
    // Goes out with HTTP status 200, while the two refusals go with 400 and a storage failure with
    // 500.
    Success = 20000,
    /// The device record is missing, does not decrypt under the key, or lacks a member.
    BadDevice = 40001,
    /// The body is not the record that the request takes.
    BadBody = 40002,
    /// The rows could not be read or stored.
    StorageFailed = 50001,
};

/// More than any record of the protocol needs.
constexpr std::size_t kLongestBody = 64 * 1024;

// Written anew at each start, because the identity behind it is new each time.
constexpr std::string_view kAuthorityFile = "ranking_authority.pem";
constexpr std::string_view kRowsFile = "ranking.db";
constexpr std::string_view kLockFile = "ranking.lock";

// The JSON types that a device member may have. OptionalText allows null, but the member itself
// must still be there.
enum class Member { Integer, Number, Text, OptionalText, Flag };

/// The device record's members, all of which the client sends.
constexpr std::pair<std::string_view, Member> kDeviceMembers[] = {
    {"userId", Member::Integer},
    {"userToken", Member::Text},
    {"macMd5", Member::Text},
    {"packageName", Member::Text},
    {"appVersion", Member::Integer},
    {"appRawVersion", Member::Integer},
    {"appVersionName", Member::Text},
    {"mobileId", Member::Text},
    {"mediaSource", Member::Text},
    {"adCampaign", Member::Text},
    {"adGroup", Member::Text},
    {"adSet", Member::Text},
    {"os", Member::Integer},
    {"osVersion", Member::Text},
    {"phoneModel", Member::Text},
    {"screenInch", Member::Number},
    {"screenWH", Member::OptionalText},
    {"dpi", Member::Integer},
    {"isUpgradeUser", Member::Flag},
    {"country", Member::Text},
    {"lang", Member::Text},
    {"installDays", Member::Integer},
    {"netType", Member::Text},
};

// Number takes whole numbers too, while Integer refuses any number written with a fraction: 5
// passes as both, 5.0 only as Number.
bool HasType(const JsonValue& value, Member type) {
    switch (type) {
        case Member::Integer:
            return value.is_number_integer();
        case Member::Number:
            return value.is_number();
        case Member::Text:
            return value.is_string();
        case Member::OptionalText:
            return value.is_string() || value.is_null();
        case Member::Flag:
            return value.is_boolean();
    }
    return false;
}

/// What the request came from, as its device record tells.
struct Device {
    // Never empty once ReadDevice has returned it. Scores are reported and names changed under
    // this id.
    std::string mobileId;
    // In lowercase, whatever the client sent.
    std::string country;
};

/// The value of a query parameter as it was sent. The client does not escape the device
/// record, whose alphabet needs no escaping, and keeps its "=" padding.
std::optional<std::string_view> QueryParameter(std::string_view target, std::string_view name) {
    // Works on the raw target and returns a view into it, so the target must outlive the result.
    // For "/game/ranklist/send?mobile=ab==" and the name "mobile" it gives "ab==".
    const std::size_t question = target.find('?');
    if (question == std::string_view::npos) return std::nullopt;
    for (const std::string_view pair : Split(target.substr(question + 1), '&')) {
        // The length test keeps the look at the character after the name within the pair. That
        // character must be "=", so "mobileId=7" does not match "mobile", whereas "mobile="
        // matches with an empty value. The first match wins.
        if (pair.size() > name.size() && pair.substr(0, name.size()) == name &&
            pair[name.size()] == '=') {
            return pair.substr(name.size() + 1);
        }
    }
    return std::nullopt;
}

/// Undoes the client's encryption of the device record: "-" and "_" back to "+" and "/",
/// standard Base64, DES under the key, UTF-8 JSON with every member of the right type.
std::optional<Device> ReadDevice(std::string_view token, std::string_view key) {
    // Restores the standard alphabet before decoding: "a-b_" becomes "a+b/".
    std::string base64 = ReplaceAll(ReplaceAll(token, "-", "+"), "_", "/");
    const std::optional<Bytes> cipher = DecodeBase64(base64);
    if (!cipher) return std::nullopt;
    const std::optional<Bytes> plain = Des::DecryptEcb(*cipher, AsBytes(key));
    if (!plain) return std::nullopt;
    // Parses without exceptions, so that text decrypted under a wrong key ends in a refusal and
    // not in a throw.
    const JsonValue record = JsonValue::parse(AsText(*plain), nullptr, false);
    if (!record.is_object()) return std::nullopt;
    for (const auto& [name, type] : kDeviceMembers) {
        const auto member = record.find(name);
        if (member == record.end() || !HasType(*member, type)) return std::nullopt;
    }
    // The loop above has proved that both members exist and are text, which the const lookup and
    // the conversion rely on.
    Device device{record["mobileId"].get<std::string>(),
                  ToLowerAscii(record["country"].get<std::string>())};
    if (device.mobileId.empty()) return std::nullopt;
    return device;
}

// Gives nothing for a missing member or one of another type. An empty text is returned as it is,
// so a caller that cannot use one must test for it.
std::optional<std::string> TextMember(const JsonValue& body, std::string_view name) {
    const auto member = body.find(name);
    if (member == body.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

// Gives nothing for a missing member, a number with a fraction or one outside 32 bits: 2147483647
// is returned, 2147483648 is not.
std::optional<std::int32_t> IntegerMember(const JsonValue& body, std::string_view name) {
    const auto member = body.find(name);
    if (member == body.end() || !member->is_number_integer()) return std::nullopt;
    // Read unsigned first, or a number beyond 63 bits would wrap into range.
    if (member->is_number_unsigned() && member->get<std::uint64_t>() > INT32_MAX) {
        return std::nullopt;
    }
    const std::int64_t value = member->get<std::int64_t>();
    // Negative numbers are not stored as unsigned and so meet their limit only here: -2147483649
    // is refused.
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Fills in the envelope that every reply of the handlers uses. The strict dump throws on text that
// is not UTF-8, so content has to be valid; the callers pass fixed English texts, Base64 or
// nothing.
void Answer(httplib::Response& response, int status, ReplyCode code, std::string content) {
    JsonValue envelope;
    envelope["code"] = static_cast<int>(code);
    envelope["content"] = std::move(content);
    response.status = status;
    response.set_content(envelope.dump(), "application/json");
}

// Logs the reason and sends the same words to the client. It returns nothing, so a handler can
// refuse and leave in one return statement.
void Refuse(httplib::Response& response, ReplyCode code, std::string_view why) {
    LogWarning("the ranking stand-in refused a request: {}", why);
    Answer(response, 400, code, std::string(why));
}

std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The running server with all it needs. Its members are built in the order of their declaration
// and destroyed in reverse, and both orders matter: see the notes at the members.
struct RankingStandIn::Server {
    Server(const std::filesystem::path& folder, std::string sharedKey)
        : lock(folder / kLockFile),
          key(std::move(sharedKey)),
          authorityFile(folder / kAuthorityFile),
          rows(folder / kRowsFile),
          http(identity.ServerCertificate(), identity.ServerKey()) {
        // A second copy of the game must not replace the certificate that the first one trusts.
        if (lock.GetOutcome() != FolderLock::Outcome::Held) {
            throw std::runtime_error(
                "another copy of the game serves the ranking from this folder");
        }
        if (!http.is_valid()) throw std::runtime_error("the ranking stand-in cannot serve TLS");
        // Written before the address can be known to anyone, so that a client finds the
        // certificate that matches this start.
        WriteWholeFile(authorityFile, identity.AuthorityPem());
        // The library itself turns down a longer body, before Handle sees it.
        http.set_payload_max_length(kLongestBody);
        http.Post("/game/ranklist/send",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      Handle(request, response, &Server::Send);
                  });
        http.Post("/game/ranklist/updateName",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      Handle(request, response, &Server::UpdateName);
                  });
        // The system picks a free port, so the address is known only from here on.
        const int port = http.bind_to_any_port("127.0.0.1");
        if (port <= 0) throw std::runtime_error("the ranking stand-in cannot bind to 127.0.0.1");
        url = fmt::format("https://127.0.0.1:{}", port);
        // Listening blocks until stop is called, hence the thread of its own.
        thread = std::thread([this] { http.listen_after_bind(); });
        // Stopping works only once the loop runs.
        while (!http.is_running()) std::this_thread::yield();
    }

    ~Server() {
        // Stopping makes the listening call return, and only then can join finish. The thread must
        // be joined before its member is destroyed, or the program would be terminated.
        http.stop();
        thread.join();
    }

    using Request = void (Server::*)(const Device&, const JsonValue&, httplib::Response&);

    // Does what both requests share, then calls the member function given as answer. The device is
    // checked before the body, so a request with both wrong is answered with BadDevice. The
    // library calls this on its own threads, not on the game's.
    void Handle(const httplib::Request& request, httplib::Response& response, Request answer) {
        const std::optional<std::string_view> token = QueryParameter(request.target, "mobile");
        if (!token) return Refuse(response, ReplyCode::BadDevice, "no device record");
        const std::optional<Device> device = ReadDevice(*token, key);
        if (!device)
            return Refuse(response, ReplyCode::BadDevice, "the device record is unreadable");
        // Broken JSON gives a discarded value here, which the next test refuses along with arrays
        // and plain values.
        const JsonValue body = JsonValue::parse(request.body, nullptr, false);
        if (!body.is_object()) return Refuse(response, ReplyCode::BadBody, "the body is no object");
        try {
            (this->*answer)(*device, body, response);
        } catch (const DatabaseError& error) {
            LogError("the ranking stand-in cannot use its rows: {}", error.what());
            Answer(response, 500, ReplyCode::StorageFailed, "the rows cannot be used");
        }
    }

    void Send(const Device& device, const JsonValue& body, httplib::Response& response) {
        const std::optional<std::string> userName = TextMember(body, "userName");
        const std::optional<std::int32_t> score = IntegerMember(body, "score");
        const std::optional<std::string> board = TextMember(body, "rankName");
        // An empty board name is refused, but an empty userName is let through.
        if (!userName || !score || !board || board->empty()) {
            return Refuse(response, ReplyCode::BadBody, "a report takes userName, score, rankName");
        }
        // Reported before the list is read, so that the reply already takes this score into
        // account.
        rows.Report(*board, {device.country, *score, *userName, device.mobileId},
                    NowMilliseconds());
        JsonValue list = JsonValue::array();
        // The list is for the reported board alone and has at most kListLength rows.
        for (const RankingRow& row : rows.Best(*board, kListLength)) {
            list.push_back({{"country", row.country},
                            {"score", std::to_string(row.score)},
                            {"userName", row.userName},
                            {"mobileId", row.mobileId}});
        }
        // Compact output, in which any bytes that are not UTF-8 are replaced by a substitute
        // character. A strict dump would throw, and Handle catches database errors only.
        const std::string plain = JsonValue{{"rankList", std::move(list)}}.dump(
            -1, ' ', false, JsonValue::error_handler_t::replace);
        Answer(response, 200, ReplyCode::Success,
               EncodeBase64(Des::EncryptEcb(AsBytes(plain), AsBytes(key))));
    }

    // Changes the name by device id, with no board involved. The reply's content is empty and not
    // encrypted, unlike that of Send.
    void UpdateName(const Device& device, const JsonValue& body, httplib::Response& response) {
        const std::optional<std::string> userName = TextMember(body, "userName");
        if (!userName) return Refuse(response, ReplyCode::BadBody, "a rename takes userName");
        rows.Rename(device.mobileId, *userName);
        Answer(response, 200, ReplyCode::Success, "");
    }

    // First, so that the lock is taken before the table is opened and let go after everything else
    // has closed.
    FolderLock lock;
    std::string key;
    std::filesystem::path authorityFile;
    RankingTable rows;
    // Must stand before http, whose construction takes the certificate and key from it.
    LoopbackIdentity identity;
    httplib::SSLServer http;
    std::string url;
    // Started at the end of the constructor, when all that the handlers use is ready.
    std::thread thread;
};

// Checks the key's length before anything touches the disk, so a wrong key leaves no folder
// behind. Failures of the server itself come out of this constructor as exceptions as well.
RankingStandIn::RankingStandIn(const std::filesystem::path& folder, std::string key) {
    if (key.size() != Des::kKeyBytes) {
        throw DataError(
            fmt::format("ranking.key must have {} characters, not {}", Des::kKeyBytes, key.size()));
    }
    // The lock, the table and the certificate are all files in this folder, so it has to exist
    // before Server is built. A folder that is already there is no error.
    std::filesystem::create_directories(folder);
    m_server = std::make_unique<Server>(folder, std::move(key));
    LogInfo("the ranking stand-in serves at {}", m_server->url);
}

RankingStandIn::~RankingStandIn() = default;

// Set once while the server is built, port included, and valid as long as this object lives.
const std::string& RankingStandIn::Url() const {
    return m_server->url;
}

const std::filesystem::path& RankingStandIn::AuthorityFile() const {
    return m_server->authorityFile;
}

}  // namespace plume
