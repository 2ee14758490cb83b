/*
 * Plain data holders for replies: outer envelopes, templated containers for the payload inside,
 * payload records, and a loosely typed dictionary. Envelopes and containers nest through their
 * type parameter, as in an HttpInfoReturn of a UserInfoCont of UserInfo. Text and single payloads
 * are optionals, lists are vectors and numbers start at 0, so an absent list looks like an empty
 * one and an absent number like a real 0. Apart from ASObject, the types have no methods and
 * enforce no rule between their fields.
 */
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "platform/purchases/purchase_records.h"

// The reply records of the account and content service. Every field bears the service's member
// name, letter for letter; a record starts with every field at its default. The game sends no
// request of that service, so these stay empty for the whole run.

namespace plume {

/// A reply: its code, its message and its payload.
template <class T>
struct HttpInfoReturn {
    std::int32_t code = 0;
    std::optional<std::string> msg;
    // Empty until a payload is set, which keeps a missing payload apart from one whose own fields
    // are all at their defaults.
    std::optional<T> data;
};

/// A reply without a message.
template <class T>
struct HttpInfoWithoutMsg {
    std::int32_t code = 0;
    std::optional<T> data;
};

/// A reply whose payload is text.
struct HttpInfoWithoutData {
    std::int32_t code = 0;
    std::optional<std::string> msg;
    // The payload is text, with no type parameter. The fields match those of an HttpInfoReturn of
    // std::string, yet this is a separate type and does not convert to it.
    std::optional<std::string> data;
};

template <class T>
struct BookChapterCont {
    std::optional<T> chapterarr;
};

template <class T>
struct BookCostChapterListCont {
    std::vector<T> costarr;
};

template <class T>
struct BookDetailCont {
    // One object here, while BookList carries a vector under the same member name, so the two
    // containers cannot stand in for each other.
    std::optional<T> bookarr;
};

template <class T>
struct BookList {
    std::vector<T> bookarr;
};

template <class T>
struct BookOptionCostCont {
    std::vector<T> costarr;
};

template <class T>
struct ChapterCommentCont {
    std::vector<T> msgarr;
    // Carried beside the list, not derived from it: adding to msgarr does not change this number,
    // so use msgarr.size() for the rows actually held.
    std::int32_t msgarr_count = 0;
    std::int32_t pages_total = 0;
};

template <class T>
struct Getimpinfo {
    std::optional<T> userinfo;
};

template <class T>
struct Getvipcard {
    std::int32_t is_buy = 0;
    std::int32_t day = 0;
    std::int32_t is_receive = 0;
    std::optional<T> vipinfo;
};

template <class T>
struct ReadEmaillListCont {
    std::optional<T> sysarr;
};

template <class T>
struct SelfBookInfo {
    std::int32_t firstbkey = 0;
    std::int32_t loginday = 0;
    std::int32_t dayprice_status = 0;
    std::int32_t is_luckroller = 0;
    std::int32_t is_receive = 0;
    std::vector<T> userbookarr;
};

template <class T>
struct TicketCont {
    std::vector<T> ticketarr;
};

template <class T>
struct UserInfoCont {
    std::optional<T> userinfo;
};

template <class T>
struct VersionCont {
    std::optional<T> apparr;
};

// The text fields are optional, so an empty string and an absent one stay distinct. Fields such as
// is_vip are 32-bit integers, not bool, and can hold values other than 0 and 1.
struct UserInfo {
    std::optional<std::string> uid;
    std::int32_t diamond = 0;
    std::int32_t bkey = 0;
    std::int32_t firstbkey = 0;
    std::int32_t type = 0;
    std::int32_t status = 0;
    std::optional<std::string> lastLoginTime;
    std::optional<std::string> email;
    std::optional<std::string> nickname;
    std::int32_t faceicon = 0;
    std::int32_t firstplay = 0;
    std::int32_t unreadmsgcount = 0;
    std::int32_t newpackage_status = 0;
    // Kept as text and not parsed here, so comparing it with end_time compares characters, not
    // instants.
    std::optional<std::string> current_time;
    std::int32_t is_receive = 0;
    std::optional<std::string> end_time;
    std::int32_t is_vip = 0;
    std::int32_t ispay = 0;
    std::int32_t facecircle = 0;
    std::int32_t background = 0;
    std::optional<std::string> paybkeytotal;
    std::optional<std::string> paydiamondtotal;
    // Inside this struct the name means this member; the empty record booklist further down is a
    // type of its own.
    std::vector<std::int32_t> booklist;
    std::int32_t yardid = 0;
    std::int32_t isscreenad = 0;
    float ad_nexttime = 0;
};

struct GameVersionInfo {
    std::optional<std::string> versionid;
    std::int32_t qdtype = 0;
    std::optional<std::string> remark;
    std::optional<std::string> updtime;
    std::optional<std::string> app_rul;
    std::int32_t isold = 0;
};

struct IpAdressInfo {
    std::optional<std::string> ip;
    std::optional<std::string> country;
    std::optional<std::string> region;
    std::optional<std::string> country_id;
    std::optional<std::string> region_id;
    std::optional<std::string> city_id;
    std::optional<std::string> county_id;
};

struct HostItemInfo {
    std::optional<std::string> host_ip;
    std::optional<std::string> host_name;
    std::int32_t host_port = 0;
    std::int32_t is_online = 0;
    std::int32_t online_num = 0;
};

// Carries its own code and message beside the token, so it needs none of the envelopes above;
// ThirdPartyReturnInfo has neither.
struct ThirdPartyLoginInfo {
    std::int32_t code = 0;
    std::optional<std::string> msg;
    std::optional<std::string> token;
};

struct ThirdPartyReturnInfo {
    std::optional<std::string> token;
    std::int32_t isfirst = 0;
};

/// Where a reward flies from and to, and what it is.
struct RewardShowData {
    Vec3 StartPos{0};
    Vec3 TargetPos{0};
    // Unlike the counts below, this starts set, so code that wants it off must clear it.
    bool IsInputPos = true;
    std::int32_t KeyNum = 0;
    std::int32_t DiamondNum = 0;
    std::int32_t TicketNum = 0;
    std::int32_t Type = 0;
};

/// A dictionary of any values by text, with the name of the type it stands for.
class ASObject {
public:
    ASObject() = default;
    explicit ASObject(std::string typeName) : _typeName(std::move(typeName)) {}
    // Leaves the type name unset. In the initializer the inner name is the parameter and the outer
    // one the member, so the map is moved out of the argument.
    explicit ASObject(std::map<std::string, std::any> entries) : entries(std::move(entries)) {}

    const std::optional<std::string>& TypeName() const { return _typeName; }
    void TypeName(std::optional<std::string> typeName) { _typeName = std::move(typeName); }
    /// Whether it names a type.
    bool IsTypedObject() const { return _typeName && !_typeName->empty(); }

    // Values come back through std::any_cast with the exact type that went in. Assigning a string
    // literal stores a const char*, so casting that entry to a std::string value throws
    // std::bad_any_cast. The map is ordered by key, so iteration does not follow the order of
    // insertion.
    std::map<std::string, std::any> entries;

private:
    std::optional<std::string> _typeName;
};

// The payloads whose members nothing reads: each is an empty record under the service's name.

struct Achieveallmsgprice {};
struct Achievetaskprice {};
struct adoptchange {};
struct AuditStatusInfo {};
struct BagInfo {};
struct BookBuyClothItemInfo {};
struct BookBuyRoleItemInfo {};
struct BookChapterInfo {};
struct BookCostChapterItemInfo {};
struct BookDetailInfo {};
struct BookDetailItemInfo {};
// Differs from the BookList template by letter case alone.
struct booklist {};
struct BookNpcInfo {};
struct BookOptionCostItemInfo {};
struct BookOptionSelectInfo {};
struct BookServerData {};
struct BookShelfItemInfo {};
struct BookUserLogInfo {};
struct boxarr {};
struct BuyChapterResultInfo {};
struct BuyItemResult {};
struct CatRobotInfo {};
struct CatServerData {};
struct ChapterCommentItemInfo {};
struct ChoicesClothResultInfo {};
struct ClearRecordResultInfo {};
struct CommentBackInfo {};
struct commentlist {};
struct commentlists {};
struct DayLoginInfo {};
struct DecorationBagItem {};
struct DiscussCommentResultInfo {};
struct EmailGetAwardInfo {};
struct EmailItemInfo {};
struct EmailListCont {};
struct EmojiMsgListInfo {};
struct feedback {};
struct firstgift {};
struct firstpetarr {};
struct FoodBagItem {};
struct FreeKeyApply {};
struct FreeKeyInfo {};
struct Getadoptpet {};
struct Getadoptpetpetarr {};
struct GetAdsRewardResultInfo {};
struct GetBookGiftBag {};
struct Getbookgrade {};
struct Getboxlist {};
struct GetBulletinBoard {};
struct Getcomment {};
struct Getcommentreplay {};
struct GetNewRecommandbook {};
struct Getpetfoodinfo {};
struct Getpetgiftinfo {};
struct Getpetinfo {};
struct Getpetmsg {};
struct Getpetstory {};
struct Getuserhomepet {};
struct Getuserpackage {};
struct Getuserpaymallid {};
struct Getusertask {};
struct GetUserTickInfo {};
struct Getvipcardreceive {};
struct giftlist {};
struct GoodsInfo {};
struct HiddenEggInfo {};
struct homepetpetarr {};
struct HwBuyResultInfo {};
struct HwUserInfo {};
struct InviteItemInfo {};
struct InviteListInfo {};
struct InviteUserInfo {};
struct LoginData {};
struct LuckyDrawInfo {};
struct NewInfoCont {};
struct NewInfoList {};
struct NewUserEggInfo {};
struct NewUserEggState {};
struct OldUserRewardInfo {};
struct OrderFormInfo {};
struct OrderFormSubmitResultInfo {};
struct package {};
struct packarr {};
struct Petadopt {};
struct petarr {};
struct ProfileBaseInfo {};
struct ProfileConfigInfo {};
struct ProfileData {};
struct ProfileDetailInfo {};
struct ProfileItemInfo {};
struct ProfileRefreshData {};
struct ReadEmaillList {};
struct ReceiveInviteResult {};
struct RecommandbookInfo {};
struct RecommendABookList {};
struct RecommendABookListCont {};
struct replay {};
struct replyarrInfo {};
struct ResetBookOrChapterResultInfo {};
struct SceneInfo {};
struct SelfBookShelfItemInfo {};
struct SendCommentResultCont {};
struct SetProgressResultInfo {};
struct ShareAwardInfo {};
struct shoparr {};
struct SocketInfo {};
struct storypetarr {};
struct taskarr {};
struct TicketItemInfo {};
// Not UserInfo: the names differ in the case of one letter. A payload of this type compiles just
// as well but holds no data.
struct Userinfo {};
struct usermoney {};
struct UserOptionCostResultInfo {};
struct vipinfo {};
struct WebSocketData {};
struct WSBindInfo {};
struct WSChatRecordItemInfo {};
struct WSChatRecorList {};
struct WSReceiveMsgInfo {};
struct yard_data {};
struct yard_next_data {};
struct YardInfo {};

}  // namespace plume
