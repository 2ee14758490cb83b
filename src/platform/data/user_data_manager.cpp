/*
 * Takes the writable path on construction and makes the user record with its defaults in Init.
 */
#include "platform/data/user_data_manager.h"

#include "framework/shell/game_utility.h"

namespace plume {

UserDataManager::UserDataManager() : path(GameUtility::WritablePath()) {}

void UserDataManager::Init() {
    Singleton::Init();
    m_userData = std::make_unique<plume::UserData>();
}

}  // namespace plume
