#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/core/singleton.h"

namespace plume {

/// The framework's record of purchases, by order; the shell makes it at start and keeps it.
class PurchaseRecordManager final : public CSingleton<PurchaseRecordManager> {
public:
    static constexpr std::string_view kTypeName = "PurchaseRecordManager";

    std::string SecretsPurchaseFlag = "SrcretsPurchaseRecordInfo";
    std::map<std::string, std::string> mPurchaseRecordDic;

protected:
    void Init() override {
        CSingleton::Init();
        mPurchaseRecordDic.clear();
    }
};

}  // namespace plume
