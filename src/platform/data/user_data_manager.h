/*
 * Holds the account state that lives in memory for one run: the user's record behind UserData(),
 * and public fields that other code reads and writes directly. The object becomes usable in two
 * steps, since the constructor fills only the path and Init makes the record. The reply fields
 * share one pattern, a wrapper template around the type of the reply, and no method here touches
 * them. Many members carry the name of a type in the namespace, which is why the types are written
 * with their namespace.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/lazy_singleton.h"
#include "platform/data/user_data.h"
#include "platform/records/server_records.h"

namespace plume {

/// The user's record, which the audio service reads, the resource version that bundle addresses
/// carry, and one reply field for each request of the account service, which the game does not
/// send: all of them stay empty. Made on first use; main thread only.
class UserDataManager final : public Singleton<UserDataManager> {
public:
    static constexpr std::string_view kTypeName = "UserDataManager";

    // Leaves the user record null; UserData() may be called only after Init has run.
    UserDataManager();

    // The const overload is what keeps the record read-only through a const manager: a const
    // unique_ptr still hands out a mutable object. The return type needs its namespace because
    // inside the class the plain name means this method.
    const plume::UserData& UserData() const { return *m_userData; }
    // The reference points into the record owned here, so it must not be kept past the manager's
    // life or across another Init, which replaces the record.
    plume::UserData& UserData() { return *m_userData; }

    /// 2, 3, 4 and so on.
    int GetBroadcastId() { return ++mBroadcastIdIndex; }

    /// The app's persistent data folder.
    std::string path;
    /// Appended to bundle requests; nothing sets it.
    std::string ResVersion;
    std::string UserCountry;
    // The last number handed out. GetBroadcastId increments before it returns, so the 1 here is
    // never given to a caller; a write from outside shifts the numbers that follow.
    int mBroadcastIdIndex = 1;
    // From here to the reply fields, no method of this class reads, changes or resets the values.
    // They start from these initialisers whenever the manager is made.
    int mBillingReqIndex = 0;
    int mAdmobReqIndex = 0;
    int Version = 0;
    int CatAction = 0;
    int InPlaceCatThings = 0;
    bool ToPrintResPath = false;
    bool FBHadInit = false;
    bool CatTimeDwonOpen = false;
    bool TemListFirst = false;
    bool IsCatUiOpent = false;

    HttpInfoReturn<plume::ThirdPartyReturnInfo> thirdPartyLoginInfo;
    // Three layers: the reply wrapper, the container it carries, and the item type that the
    // container is built on. Replies without an item type have only the first two.
    HttpInfoReturn<plume::UserInfoCont<plume::UserInfo>> userInfo;
    HttpInfoReturn<plume::SelfBookInfo<plume::SelfBookShelfItemInfo>> selfBookInfo;
    HttpInfoReturn<plume::BookList<plume::BookShelfItemInfo>> bookShelfInfo;
    HttpInfoReturn<plume::DayLoginInfo> dayLoginInfo;
    HttpInfoReturn<plume::FreeKeyInfo> freeKeyInfo;
    HttpInfoReturn<plume::UserOptionCostResultInfo> userOptionCostResultInfo;
    HttpInfoReturn<plume::BookOptionCostCont<plume::BookOptionCostItemInfo>>
        bookChapterOptionCostList;
    HttpInfoReturn<plume::HiddenEggInfo> hiddenEggInfo;
    HttpInfoReturn<plume::NewUserEggState> newUserEggState;
    HttpInfoReturn<plume::NewUserEggInfo> newUserEggInfo;
    HttpInfoReturn<plume::ChoicesClothResultInfo> choicesClothResultInfo;
    HttpInfoReturn<plume::BookDetailCont<plume::BookDetailInfo>> bookDetailInfo;
    HttpInfoReturn<plume::ResetBookOrChapterResultInfo> resetChapterOrBookInfo;
    HttpInfoReturn<plume::SetProgressResultInfo> setProgressResultInfo;
    HttpInfoReturn<plume::BookCostChapterListCont<plume::BookCostChapterItemInfo>>
        bookCostChapterList;
    /// The one that is read: the purchase manager looks for the store's products in it.
    HttpInfoReturn<plume::ShopListCont> shopList;
    HttpInfoReturn<plume::OrderFormInfo> orderFormInfo;
    HttpInfoReturn<plume::OrderFormSubmitResultInfo> orderFormSubmitResultInfo;
    HttpInfoReturn<plume::HwBuyResultInfo> hwBuyResultInfo;
    HttpInfoReturn<plume::GetAdsRewardResultInfo> adsRewardResultInfo;
    HttpInfoReturn<plume::ClearRecordResultInfo> clearRecordResultInfo;
    HttpInfoReturn<plume::BuyChapterResultInfo> buyChapterResultInfo;
    HttpInfoReturn<plume::RecommendABookListCont> recommendABookListCont;
    HttpInfoReturn<plume::VersionCont<plume::GameVersionInfo>> gameVersionInfo;
    HttpInfoReturn<plume::AuditStatusInfo> auditStatusInfo;
    HttpInfoReturn<plume::DiscussCommentResultInfo> discussCommentResultInfo;
    HttpInfoReturn<plume::ChapterCommentCont<plume::ChapterCommentItemInfo>> chapterCommentList;
    HttpInfoReturn<plume::CommentBackInfo> chapterCommenBackInfo;
    HttpInfoReturn<plume::SendCommentResultCont> sendCommentResultInfo;
    HttpInfoReturn<plume::GetUserTickInfo> userTickInfo;
    HttpInfoReturn<plume::LuckyDrawInfo> luckyDrawInfo;
    HttpInfoReturn<plume::EmojiMsgListInfo> emojiMsgListInfo;
    HttpInfoReturn<plume::TicketCont<plume::TicketItemInfo>> tickListInfo;
    HttpInfoReturn<plume::EmailListCont> EmailList;
    HttpInfoReturn<plume::ReadEmaillListCont<plume::ReadEmaillList>> ReadEmaillList;
    HttpInfoReturn<plume::EmailGetAwardInfo> emailGetAwardInfo;
    HttpInfoReturn<plume::FreeKeyApply> FreeKeyApplyInfo;
    HttpInfoReturn<plume::RecommandbookInfo> RecommandbookList;
    HttpInfoReturn<plume::SocketInfo> socketInfo;
    // The field takes the name of its type. Without the namespace in the argument, the name would
    // mean one thing before this declaration and another after it, which C++ does not allow within
    // a class.
    HttpInfoReturn<plume::NewInfoCont> NewInfoCont;
    HttpInfoReturn<plume::ShareAwardInfo> shareAward;
    HttpInfoReturn<plume::GetBookGiftBag> GetBookGiftBag;
    // Differs from userInfo above only in upper and lower case, yet has another type; a slip
    // between the two names picks a different reply.
    HttpInfoReturn<plume::Getimpinfo<plume::Userinfo>> Userinfo;
    HttpInfoReturn<plume::Getuserpackage> Getuserpackage;
    HttpInfoReturn<plume::Getuserpaymallid> Getuserpaymallid;
    HttpInfoReturn<plume::GetBulletinBoard> GetBulletinBoard;
    HttpInfoReturn<plume::Getvipcard<plume::vipinfo>> Getvipcard;
    HttpInfoReturn<plume::Getvipcardreceive> Getvipcardreceive;
    HttpInfoReturn<plume::Getusertask> Getusertask;
    HttpInfoReturn<plume::Achievetaskprice> Achievetaskprice;
    HttpInfoReturn<plume::Getboxlist> Getboxlist;
    HttpInfoReturn<plume::InviteListInfo> inviteListInfo;
    HttpInfoReturn<plume::ReceiveInviteResult> receiveInviteResult;
    HttpInfoReturn<plume::Achieveallmsgprice> achieveallmsgprice;
    HttpInfoReturn<plume::Getcomment> Getcomment;
    HttpInfoReturn<plume::Getcommentreplay> Getcommentreplay;
    HttpInfoReturn<plume::ProfileData> profileData;
    HttpInfoReturn<plume::ProfileConfigInfo> profileConfigInfo;
    HttpInfoReturn<plume::ProfileRefreshData> profileRefreshData;
    HttpInfoReturn<plume::Getbookgrade> Getbookgrade;
    HttpInfoReturn<plume::Getpetinfo> Getpetinfo;
    HttpInfoReturn<plume::Getpetgiftinfo> Getpetgiftinfo;
    HttpInfoReturn<plume::Getpetfoodinfo> Getpetfoodinfo;
    HttpInfoReturn<plume::BuyItemResult> BuyItemResult;
    HttpInfoReturn<plume::BagInfo> BagInfoContent;
    HttpInfoReturn<plume::SceneInfo> SceneInfo;
    HttpInfoReturn<plume::usermoney> usermoney;
    HttpInfoReturn<plume::YardInfo> YardInfo;
    HttpInfoReturn<plume::Getadoptpet> Getadoptpet;
    HttpInfoReturn<plume::GoodsInfo> goodinfo;
    HttpInfoReturn<plume::Getuserhomepet> Getuserhomepet;
    HttpInfoReturn<plume::Getpetstory> Getpetstory;
    HttpInfoReturn<plume::Petadopt> Petadopt;
    HttpInfoReturn<plume::Getpetmsg> Getpetmsg;
    HttpInfoReturn<plume::BookOptionSelectInfo> BookOptSelInfo;
    // The one reply field in a different wrapper template, so code copied from a neighbouring
    // field needs its wrapper type changed too.
    HttpInfoWithoutMsg<plume::IpAdressInfo> userIpAddressInfo;

protected:
    void Init() override;

private:
    // Null from construction until Init, and owned by this object alone.
    std::unique_ptr<plume::UserData> m_userData;
};

}  // namespace plume
