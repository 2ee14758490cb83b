#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "devtools/harness/story_service_records.h"

namespace plume {

class Label;

/// A harness that exercises the story service by hand: one button a request, each an HTTP GET
/// whose reply is kept and logged. Use them in order: "AccountLogin" names the game server and
/// gives the login values, "SignIn" gives the link that the other requests carry. A request
/// that lacks what an earlier one gives is refused with an error in the log, and so is a reply
/// that never came or is not JSON; the harness goes on. No token reaches the log.
///
/// It sits on the root of its form, whose buttons under `kButtons` bear the requests' names.
class HttpTest final : public Component {
public:
    static constexpr std::string_view kTypeName = "HttpTest";
    /// Milliseconds that a request may take.
    static constexpr int kWaitTime = 30000;
    static constexpr std::string_view kButtons = "Panel/Content/Buttons";
    static constexpr std::string_view kStatus = "Panel/Content/Status";
    static constexpr std::string_view kClose = "Panel/Close";

    /// The login token: the MD5 of the three texts joined, in lowercase hexadecimal.
    static std::string LoginToken(std::string_view account, std::string_view channel,
                                  std::string_view platform);

    void SignIn(std::string_view vChannel);
    void GetBook();
    void GetChapters(int vBookId);
    void GetDialog(int vBookId, int vChapterId);
    void BuyChapter(int vBookId, int vChapterId);
    void BuyDialog(int vBookId, int vChapterId, int vDialog, int vIndex);
    void AddKey();
    void DoPing();
    void AccountLogin(std::string_view vAccountName, std::string_view vChannel,
                      std::string_view vPlatform);

    void SignInCallback(const std::string& reply);
    void GetBookCallBack(const std::string& reply);
    void GetChapterCallBack(const std::string& reply);
    void GetDialogCallBack(const std::string& reply);
    void BuyChapterCallBack(const std::string& reply);
    void BuyDialogCallBack(const std::string& reply);
    void AddKeyCallBack(const std::string& reply);
    void AccLoginCallBack(const std::string& reply);

    // From the settings when the harness is made.
    /// The account server's base address, "http://host:port"; empty for none.
    std::string accountServer;
    std::string testAccount;
    /// Sent as the channel and as the platform.
    std::string channel;

    // The last reply of each kind; none until one has been read.
    std::optional<ResInfoReturn<SignInMsg>> signInfo;
    std::optional<ResInfoReturn<BookInfo>> bookInfo;
    std::optional<ResInfoReturn<ChapterInfo>> chapterInfo;
    std::optional<ResInfoReturn<DialogInfo>> dialogInfo;
    std::optional<ResInfoReturn<BuyChapterInfo>> buyChapterInfo;
    std::optional<ResInfoReturn<BuyDialogInfo>> buyDialogInfo;
    std::optional<ResInfoReturn<AddKeyInfo>> addKeyInfo;
    std::optional<ResInfoReturn<AccountLoginInfo>> accountLoginInfo;

    // The values of the last login.
    std::string GameIP;
    std::int32_t GamePort = 0;
    std::int64_t Due = 0;
    std::int32_t Snode = 0;
    std::int64_t UserId = 0;
    std::string Token;
    /// "host:port" of the game server; none until a login reply has named it.
    std::optional<std::string> GameUrlHead;

protected:
    void Created() override;

private:
    using Handler = void (HttpTest::*)(const std::string&);

    void Bind(std::string_view button, Action press);
    void CloseForm();
    /// Sends a game server request of that function with the query that follows it, or logs
    /// why it cannot go yet.
    void SendGame(std::string_view func, std::string query, Handler handler, bool needsLink);
    void Send(const std::string& url, std::string_view name, Handler handler);
    /// The link of the last sign-in; empty if there is none.
    std::string Link() const;
    void Show(std::string_view text);

    Ref<Label> m_status;
};

}  // namespace plume
