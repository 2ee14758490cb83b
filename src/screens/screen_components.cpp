/*
 * Ties the type name of each screen component to its C++ class in one registry, so that a
 * component can be created from a name. Everything happens in a single function that fills the
 * registry passed in and keeps nothing itself. The headers are included in full, because reading
 * `kTypeName` and instantiating `Add` for a class need its definition, not just a forward
 * declaration.
 */
#include "screens/screen_components.h"

#include <string>

#include "engine/scene/component_registry.h"
#include "screens/level/in_level_screen.h"
#include "screens/level/loss_banner_screen.h"
#include "screens/level/unlock_flight.h"
#include "screens/level/unlock_popup.h"
#include "screens/loading/loading_screen.h"
#include "screens/menu/chest_opening.h"
#include "screens/menu/launch_loading_form.h"
#include "screens/menu/main_bottom.h"
#include "screens/menu/main_menu.h"
#include "screens/outcome/continue_screens.h"
#include "screens/outcome/level_complete_screen.h"
#include "screens/outcome/level_failed_screens.h"
#include "screens/outcome/pause_screen.h"
#include "screens/outcome/star_reward_screen.h"
#include "screens/shop/booster_purchase.h"
#include "screens/shop/coin_offer.h"
#include "screens/shop/gift_reward.h"
#include "screens/shop/more_lives.h"
#include "screens/shop/offer_screen.h"
#include "screens/shop/rearrange_popup.h"
#include "screens/shop/shop_screen.h"
#include "screens/shop/video_item_view.h"
#include "screens/social/rank_editor.h"
#include "screens/social/rank_item.h"
#include "screens/social/setting_form.h"

namespace plume {

// Has to run before anything looks up one of these names in the registry. A new screen component
// needs its header above and a line here; without the line its name stays unknown to this
// registry.
void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Add<LoadingCtrl>(std::string(LoadingCtrl::kTypeName));
    registry.Add<TouchUIForm>(std::string(TouchUIForm::kTypeName));
    registry.Add<BannersUICtrl>(std::string(BannersUICtrl::kTypeName));
    registry.Add<UnlockItemCtrl>(std::string(UnlockItemCtrl::kTypeName));
    registry.Add<UnlockItemEffectCtrl>(std::string(UnlockItemEffectCtrl::kTypeName));
    registry.Add<TimeUpCtrl>(std::string(TimeUpCtrl::kTypeName));
    registry.Add<OutOfBoxCtrl>(std::string(OutOfBoxCtrl::kTypeName));
    registry.Add<GameRewardCtrl>(std::string(GameRewardCtrl::kTypeName));
    // The class appears twice in each call, as the template argument and as the owner of the name,
    // and the two must agree: here "SuccessFromCtrl" stands for `SuccessFromCtrl`. A line copied
    // with only one of them changed would still compile, but bind a name to the wrong class.
    registry.Add<SuccessFromCtrl>(std::string(SuccessFromCtrl::kTypeName));
    registry.Add<PuseCtrl>(std::string(PuseCtrl::kTypeName));
    registry.Add<FailCtrl>(std::string(FailCtrl::kTypeName));
    registry.Add<FailToStayCtrl>(std::string(FailToStayCtrl::kTypeName));
    registry.Add<ShopUiFormCtrl>(std::string(ShopUiFormCtrl::kTypeName));
    registry.Add<ItemBuyCtrl>(std::string(ItemBuyCtrl::kTypeName));
    registry.Add<SpecChriOfferFromCtrl>(std::string(SpecChriOfferFromCtrl::kTypeName));
    registry.Add<SpecialOfferFromCtrl>(std::string(SpecialOfferFromCtrl::kTypeName));
    registry.Add<MoreLivesCtr>(std::string(MoreLivesCtr::kTypeName));
    registry.Add<RearrangeItemCtrl>(std::string(RearrangeItemCtrl::kTypeName));
    registry.Add<CashOutFromCtrl>(std::string(CashOutFromCtrl::kTypeName));
    registry.Add<GifRewardCtrl>(std::string(GifRewardCtrl::kTypeName));
    registry.Add<VideoItemView>(std::string(VideoItemView::kTypeName));
    registry.Add<MainUiFormCtrl>(std::string(MainUiFormCtrl::kTypeName));
    registry.Add<MainBottomCtrl>(std::string(MainBottomCtrl::kTypeName));
    registry.Add<MainBoxOpenAutoCtrl>(std::string(MainBoxOpenAutoCtrl::kTypeName));
    registry.Add<LaunchLoadingForm>(std::string(LaunchLoadingForm::kTypeName));
    registry.Add<RankItem>(std::string(RankItem::kTypeName));
    registry.Add<RankEditorCtrl>(std::string(RankEditorCtrl::kTypeName));
    // `kTypeName` is a `std::string_view`, which does not turn into a `std::string` implicitly, so
    // the conversion is written out in each call.
    registry.Add<SettingFormCtrl>(std::string(SettingFormCtrl::kTypeName));
}

}  // namespace plume
