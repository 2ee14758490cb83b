#include "devtools/forms/maine.h"

#include <string>

#include <fmt/core.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "resources/audio/audio_manager.h"
#include "resources/sprites/resource_manager.h"
#include "ui/forms/ui_form.h"
#include "ui/forms/ui_utility.h"
#include "ui/input/ui_event_listener.h"
#include "gameplay/demos/role_ctrl.h"
#include "devtools/tables/developer_tables.pb.h"
#include "devtools/tables/xlsx_data.h"

namespace plume {

namespace {

template <class T>
Ref<T> Widget(const Node& root, std::string_view path) {
    const Ref<Node> node = root.Find(path);
    return node ? node->GetComponent<T>() : Ref<T>();
}

}  // namespace

void Maine::OnOpen() {
    BaseUIForm::OnOpen();
    music = true;
    const Node& root = GetNode();
    Bg = root.Find("Canvas/BG");
    musicButton = root.Find("Canvas/BG/BgmusicButton");
    loadImage = Widget<SpriteImage>(root, "Canvas/BG/loadImage");
    LoacalText = Widget<Label>(root, "Canvas/BG/LoacalText");
    IndexText = Widget<Label>(root, "Canvas/BG/IndexText");
    NewAtlas = Widget<SpriteImage>(root, "Canvas/BG/NewAtlas");
    CloseButton = root.Find("Canvas/BG/CloseButton");
    BtnClose = root.Find("Canvas/BG/Close");
    ImageLoad();
    AtlasLoad();
    GameObjectLoad();
    LoacalTextLoad();
    IndextTextLoad();
    if (musicButton)
        UIEventListener::AddOnClickListener(*musicButton, {this, &Maine::BgMusicButtonOn});
    if (CloseButton)
        UIEventListener::AddOnClickListener(*CloseButton, {this, &Maine::CloseButtonOnclicke});
    if (BtnClose) UIEventListener::AddOnClickListener(*BtnClose, {this, &Maine::CloseBtnOnclicke});
}

void Maine::OnClose() {
    BaseUIForm::OnClose();
    if (musicButton)
        UIEventListener::RemoveOnClickListener(*musicButton, {this, &Maine::BgMusicButtonOn});
    if (CloseButton)
        UIEventListener::RemoveOnClickListener(*CloseButton, {this, &Maine::CloseButtonOnclicke});
    if (BtnClose)
        UIEventListener::RemoveOnClickListener(*BtnClose, {this, &Maine::CloseBtnOnclicke});
}

void Maine::CloseBtnOnclicke(PointerEventData& /*event*/) {
    if (CUIForm* form = CUIUtility::GetFormScript(GetNode())) form->Close();
}

void Maine::ImageLoad() {
    if (loadImage) loadImage->SetSprite(ResourceManager::Instance().GetUISprite("LoadSprite/bg"));
}

void Maine::AtlasLoad() {
    if (NewAtlas) NewAtlas->SetSprite(ResourceManager::Instance().GetUIAtlas("datu", "01"));
}

void Maine::GameObjectLoad() {
    // Only finds the background; the character comes with the close button's event.
    GetNode().Find("Canvas/BG");
}

void Maine::LoacalTextLoad() {
    XlsxData* tables = XlsxData::Current();
    if (!tables) return;
    tables->GetLocalizationData();
    const pb::t_Localization* record = tables->GetLocalizationById(kTextRecord);
    if (!record) {
        LOG::Error(fmt::format("本地化表没有记录:{}", kTextRecord), false);
        return;
    }
    if (LoacalText) LoacalText->SetText(record->text());
}

void Maine::IndextTextLoad() {
    XlsxData* tables = XlsxData::Current();
    BookDetailsRecord* book = tables ? tables->GetBookDetailsById(kBookRecord) : nullptr;
    const std::vector<std::int32_t>* divisions = book ? book->ChapterDivisionArray() : nullptr;
    if (!divisions || divisions->size() <= static_cast<std::size_t>(kDivision)) {
        LOG::Error(fmt::format("书籍详情表没有记录{}的第{}个分章", kBookRecord, kDivision + 1),
                   false);
        return;
    }
    if (IndexText) IndexText->SetText(std::to_string((*divisions)[kDivision]));
}

void Maine::BgMusicButtonOn(PointerEventData& /*event*/) {
    const std::string_view name = music ? kFirstClip : kSecondClip;
    if (const auto clip = ResourceManager::Instance().GetAudioTones(name)) {
        AudioManager::Instance().PlayBGM(clip, kMusicVolume);
    } else {
        LOG::Error(fmt::format("没有这段音乐:{}", name), false);
    }
    music = !music;
}

void Maine::CloseButtonOnclicke(PointerEventData& /*event*/) {
    EventDispatcher::Dispatch(RoleCtrl::kLoadEvent, 20);
}

}  // namespace plume
