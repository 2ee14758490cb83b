#include "devtools/harness/story_service_records.h"

#include "platform/json/json_members.h"

namespace plume {

namespace {

using namespace JsonMembers;

/// A list member that may be missing: none then, and none for null.
void ReadList(const Json& json, std::string_view name,
              std::optional<std::vector<std::int32_t>>& values) {
    if (!Find(json, name)) return;
    std::vector<std::int32_t> read;
    Read(json, name, read);
    values = std::move(read);
}

}  // namespace

void ReadJson(const Json& json, SignInMsg& value) {
    ExpectObject(json);
    Read(json, "Id", value.Id);
    Read(json, "Name", value.Name);
    Read(json, "Diamond", value.Diamond);
    Read(json, "Key", value.Key);
    Read(json, "AddKeyTime", value.AddKeyTime);
    Read(json, "Link", value.Link);
}

void ReadJson(const Json& json, BookInfo& value) {
    ExpectObject(json);
    ReadList(json, "Ids", value.Ids);
}

void ReadJson(const Json& json, ChapterInfo& value) {
    ExpectObject(json);
    ReadList(json, "Ids", value.Ids);
    Read(json, "ChapterId", value.ChapterId);
}

void ReadJson(const Json& json, DialogInfo& value) {
    ExpectObject(json);
    ReadList(json, "Dialogs", value.Dialogs);
}

void ReadJson(const Json& json, BuyChapterInfo& value) {
    ExpectObject(json);
    Read(json, "Key", value.Key);
    Read(json, "AddKeyTime", value.AddKeyTime);
}

void ReadJson(const Json& json, BuyDialogInfo& value) {
    ExpectObject(json);
    Read(json, "Diamond", value.Diamond);
}

void ReadJson(const Json& json, AddKeyInfo& value) {
    ExpectObject(json);
    Read(json, "Key", value.Key);
    Read(json, "AddKeyTime", value.AddKeyTime);
}

void ReadJson(const Json& json, AccountLoginInfo& value) {
    ExpectObject(json);
    Read(json, "UserId", value.UserId);
    Read(json, "Token", value.Token);
    Read(json, "Due", value.Due);
    Read(json, "IP", value.IP);
    Read(json, "Port", value.Port);
    Read(json, "Snode", value.Snode);
}

namespace detail {

void ReadEnvelope(const Json& json, std::int32_t& errorCode, std::string& error) {
    ExpectObject(json);
    Read(json, "ErrorCode", errorCode);
    Read(json, "Error", error);
}

const Json* FindMsg(const Json& json) {
    return Find(json, "Msg");
}

}  // namespace detail

}  // namespace plume
