#include "devtools/harness/http_test.h"

#include <exception>

#include <fmt/core.h>

#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/core/settings.h"
#include "engine/crypto/md5.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "platform/json/json_helper.h"
#include "platform/net/http_helper.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"

namespace plume {

namespace {

std::string Setting(std::string_view key) {
    return Engine::IsRunning() ? Settings::Current().Text(key) : std::string();
}

/// A query value with everything but the unreserved characters escaped, so that a link or a
/// name can add no parameter of its own.
std::string QueryValue(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        out += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return out;
}

/// Whether a reply's host can stand in an address as it is: a name or an IPv4 address.
bool IsPlainHost(std::string_view host) {
    if (host.empty()) return false;
    for (const char c : host) {
        const auto byte = static_cast<unsigned char>(c);
        const bool allowed = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                             (byte >= '0' && byte <= '9') || c == '-' || c == '.';
        if (!allowed) return false;
    }
    return true;
}

/// The reply as its record, or none, logged. A reply that holds a secret is not written into
/// the log when it fails to read.
template <class T>
std::optional<T> Convert(const std::string& reply, bool secret) {
    if (!secret) return JsonHelper::JsonToObject<T>(reply);
    try {
        T value{};
        detail::ReadJsonText(reply, [&](const Json& parsed) { ReadJson(parsed, value); });
        return value;
    } catch (const std::exception& error) {
        LOG::Error(
            fmt::format("解析json错误:type={},json=(withheld, it holds a token)", TypeName<T>()),
            false);
        LOG::Error(error, false);
        return std::nullopt;
    }
}

std::string_view TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

std::string HttpTest::LoginToken(std::string_view account, std::string_view channel,
                                 std::string_view platform) {
    return Md5Hex(fmt::format("{}{}{}", account, channel, platform));
}

void HttpTest::Created() {
    accountServer = Setting("devtools.storyAccountServer");
    testAccount = Setting("devtools.storyAccount");
    channel = Setting("devtools.storyChannel");
    m_status =
        GetNode().Find(kStatus) ? GetNode().Find(kStatus)->GetComponent<Label>() : Ref<Label>();
    if (const Ref<Node> close = GetNode().Find(kClose)) {
        if (const Ref<Button> button = close->GetComponent<Button>())
            button->onClick.Add({this, &HttpTest::CloseForm});
    }
    Bind("SignIn", {this, [this] { SignIn(channel); }});
    Bind("GetBook", {this, &HttpTest::GetBook});
    Bind("GetChapters", {this, [this] { GetChapters(1); }});
    Bind("GetDialog", {this, [this] { GetDialog(1, 1); }});
    Bind("BuyChapter", {this, [this] { BuyChapter(1, 1); }});
    Bind("BuyDialog", {this, [this] { BuyDialog(1, 1, 1, 1); }});
    Bind("AddKey", {this, &HttpTest::AddKey});
    Bind("DoPing", {this, &HttpTest::DoPing});
    Bind("AccountLogin", {this, [this] { AccountLogin(testAccount, channel, channel); }});
}

void HttpTest::Bind(std::string_view button, Action press) {
    const Ref<Node> node = GetNode().Find(fmt::format("{}/{}", kButtons, button));
    const Ref<Button> control = node ? node->GetComponent<Button>() : Ref<Button>();
    if (control) control->onClick.Add(std::move(press));
}

void HttpTest::CloseForm() {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

void HttpTest::Show(std::string_view text) {
    if (m_status) m_status->SetText(text);
}

std::string HttpTest::Link() const {
    return signInfo && signInfo->Msg ? signInfo->Msg->Link : std::string();
}

void HttpTest::Send(const std::string& url, std::string_view name, Handler handler) {
    const std::string request(name);
    HttpHelper::CreateGetHttpResponseJson(
        url,
        {this,
         [this, request, handler](const std::string& reply) {
             if (reply == HttpHelper::kFailure) {
                 LOG::Error(fmt::format("{}: no reply, or a reply that is not JSON", request),
                            false);
                 Show(request + ": no usable reply");
                 return;
             }
             (this->*handler)(reply);
         }},
        kWaitTime);
}

void HttpTest::SendGame(std::string_view func, std::string query, Handler handler, bool needsLink) {
    if (!GameUrlHead) {
        LOG::Error(fmt::format("{}: no game server yet; log in first", func), false);
        Show(fmt::format("{}: log in first", func));
        return;
    }
    if (needsLink && Link().empty()) {
        LOG::Error(fmt::format("{}: no link yet; sign in first", func), false);
        Show(fmt::format("{}: sign in first", func));
        return;
    }
    if (needsLink) query += "&link=" + QueryValue(Link());
    Send(fmt::format("http://{}/logic?func={}{}", *GameUrlHead, func, query), func, handler);
}

void HttpTest::SignIn(std::string_view vChannel) {
    AccountValue value;
    value.account = UserId;
    value.channel = std::string(vChannel);
    value.due = Due;
    value.token = Token;
    value.snode = Snode;
    SendGame(
        "SigninPlayer",
        fmt::format("&account={}&channel={}&due={}&token={}&snode={}", value.account,
                    QueryValue(value.channel), value.due, QueryValue(value.token), value.snode),
        &HttpTest::SignInCallback, false);
}

void HttpTest::GetBook() {
    SendGame("GetBooks", "", &HttpTest::GetBookCallBack, true);
}

void HttpTest::GetChapters(int vBookId) {
    SendGame("GetChapters", fmt::format("&bookcid={}", vBookId), &HttpTest::GetChapterCallBack,
             true);
}

void HttpTest::GetDialog(int vBookId, int vChapterId) {
    SendGame("GetDialogs", fmt::format("&bookcid={}&chaptercid={}", vBookId, vChapterId),
             &HttpTest::GetDialogCallBack, true);
}

void HttpTest::BuyChapter(int vBookId, int vChapterId) {
    SendGame("BuyChapter", fmt::format("&bookcid={}&chaptercid={}", vBookId, vChapterId),
             &HttpTest::BuyChapterCallBack, true);
}

void HttpTest::BuyDialog(int vBookId, int vChapterId, int vDialog, int vIndex) {
    SendGame("BuyDialog",
             fmt::format("&bookcid={}&chaptercid={}&dialogcid={}&index={}", vBookId, vChapterId,
                         vDialog, vIndex),
             &HttpTest::BuyDialogCallBack, true);
}

void HttpTest::AddKey() {
    SendGame("AddKey", "", &HttpTest::AddKeyCallBack, true);
}

void HttpTest::DoPing() {
    if (!GameUrlHead || Link().empty()) {
        SendGame("PlayerPing", "", nullptr, true);
        return;
    }
    // Nobody reads the ping's reply.
    HttpHelper::CreateGetHttpResponseJson(
        fmt::format("http://{}/logic?func=PlayerPing&link={}", *GameUrlHead, QueryValue(Link())),
        nullptr, kWaitTime);
}

void HttpTest::AccountLogin(std::string_view vAccountName, std::string_view vChannel,
                            std::string_view vPlatform) {
    const std::string& base = accountServer;
    if (base.empty()) {
        LOG::Error("AccountLogin: no account server is set", false);
        return;
    }
    const std::string token = LoginToken(vAccountName, vChannel, vPlatform);
    Send(fmt::format("{}/account?account={}&token={}&channel={}&platform={}", base,
                     QueryValue(vAccountName), token, QueryValue(vChannel), QueryValue(vPlatform)),
         "AccountLogin", &HttpTest::AccLoginCallBack);
}

void HttpTest::SignInCallback(const std::string& reply) {
    LOG::Info("----RegisterCallback---->" + reply);
    signInfo = Convert<ResInfoReturn<SignInMsg>>(reply, false);
    if (!signInfo) return;
    LOG::Info(fmt::format("info---->{}", signInfo->ErrorCode));
    Show(fmt::format("SignIn: {}", signInfo->ErrorCode));
}

void HttpTest::GetBookCallBack(const std::string& reply) {
    LOG::Info("----GetBookCallBack---->" + reply);
    bookInfo = Convert<ResInfoReturn<BookInfo>>(reply, false);
    if (!bookInfo) return;
    const std::size_t count = bookInfo->Msg && bookInfo->Msg->Ids ? bookInfo->Msg->Ids->size() : 0;
    LOG::Info(fmt::format("bookIds:{}", count));
    Show(fmt::format("GetBook: {} books", count));
}

void HttpTest::GetChapterCallBack(const std::string& reply) {
    LOG::Info("----GetChapterCallBack---->" + reply);
    chapterInfo = Convert<ResInfoReturn<ChapterInfo>>(reply, false);
    if (!chapterInfo) return;
    const bool hasIds = chapterInfo->Msg && chapterInfo->Msg->Ids;
    const int chapter = chapterInfo->Msg ? chapterInfo->Msg->ChapterId : 0;
    LOG::Info(fmt::format("bookIds:{} chapterId:{}", TrueFalse(hasIds), chapter));
    Show(fmt::format("GetChapters: chapter {}", chapter));
}

void HttpTest::GetDialogCallBack(const std::string& reply) {
    LOG::Info(reply);
    dialogInfo = Convert<ResInfoReturn<DialogInfo>>(reply, false);
    if (!dialogInfo) return;
    const bool hasDialogs = dialogInfo->Msg && dialogInfo->Msg->Dialogs;
    LOG::Info(std::string(TrueFalse(hasDialogs)));
    Show(fmt::format("GetDialog: {}", TrueFalse(hasDialogs)));
}

void HttpTest::BuyChapterCallBack(const std::string& reply) {
    LOG::Info(reply);
    buyChapterInfo = Convert<ResInfoReturn<BuyChapterInfo>>(reply, false);
    if (!buyChapterInfo) return;
    const BuyChapterInfo msg = buyChapterInfo->Msg.value_or(BuyChapterInfo{});
    LOG::Info(fmt::format("key:{} AddKeyTime:{}", msg.Key, msg.AddKeyTime));
    Show(fmt::format("BuyChapter: key {}", msg.Key));
}

void HttpTest::BuyDialogCallBack(const std::string& reply) {
    LOG::Info(reply);
    buyDialogInfo = Convert<ResInfoReturn<BuyDialogInfo>>(reply, false);
    if (!buyDialogInfo) return;
    const int diamond = buyDialogInfo->Msg ? buyDialogInfo->Msg->Diamond : 0;
    LOG::Info(fmt::format("diamond:{}", diamond));
    Show(fmt::format("BuyDialog: {} diamonds", diamond));
}

void HttpTest::AddKeyCallBack(const std::string& reply) {
    LOG::Info(reply);
    addKeyInfo = Convert<ResInfoReturn<AddKeyInfo>>(reply, false);
    if (!addKeyInfo) return;
    const AddKeyInfo msg = addKeyInfo->Msg.value_or(AddKeyInfo{});
    LOG::Info(fmt::format("key:{} AddKeyTime:{}", msg.Key, msg.AddKeyTime));
    Show(fmt::format("AddKey: {} keys", msg.Key));
}

void HttpTest::AccLoginCallBack(const std::string& reply) {
    accountLoginInfo = Convert<ResInfoReturn<AccountLoginInfo>>(reply, true);
    if (!accountLoginInfo) return;
    if (!accountLoginInfo->Msg) {
        LOG::Error(fmt::format("AccountLogin: refused, {} {}", accountLoginInfo->ErrorCode,
                               accountLoginInfo->Error),
                   false);
        return;
    }
    const AccountLoginInfo& msg = *accountLoginInfo->Msg;
    if (!IsPlainHost(msg.IP) || msg.Port <= 0 || msg.Port > 65535) {
        LOG::Error(
            fmt::format("AccountLogin: the game server \"{}:{}\" is no address", msg.IP, msg.Port),
            false);
        return;
    }
    GameIP = msg.IP;
    GamePort = msg.Port;
    Due = msg.Due;
    Snode = msg.Snode;
    UserId = msg.UserId;
    Token = msg.Token;
    GameUrlHead = fmt::format("{}:{}", GameIP, GamePort);
    LOG::Info(fmt::format("userId:{} game server:{}", UserId, *GameUrlHead));
    Show(fmt::format("AccountLogin: user {} at {}", UserId, *GameUrlHead));
}

}  // namespace plume
