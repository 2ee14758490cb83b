#include "gameplay/player/strength_type.h"

#include "engine/storage/preferences.h"
#include "framework/events/key_name.h"

namespace plume {

StrengthType StoredStrengthType() {
    return static_cast<StrengthType>(Prefs::GetInt(KeyName::StrengthType));
}

void StoreStrengthType(StrengthType type) {
    Prefs::SetInt(KeyName::StrengthType, static_cast<int>(type));
}

}  // namespace plume
