#pragma once

#include "framework/core/event/GameEventArgs.h"
#include "framework/core/event/ObjectRef.h"
#include "framework/core/procedure/ProcedureBase.h"

namespace brumbix {

// The first procedure: sets up the file caches, the asset back-end, the language, the asset and
// localization lists, the adverts, the platform facade and the device profile, waits for the logo, then
// opens the background and launch windows and moves on once the launch window shows.
class ProcedureLaunch final : public ProcedureBase {
public:
    int Id() const override;

    void InitResourceFinish();
    void LoadAssetListFinish();
    void LoadLocalizationFinish();
    void LoadDeviceModel();
    void OnVideoFinish(ObjectRef sender, const GameEventArgs& e);

    bool IsLoadUI() const { return m_IsLoadUI; }
    bool ShowUIFinish() const { return m_ShowUIFinish; }

protected:
    void OnEnter(ObjectRef userData) override;
    void OnExecute(float elapseSeconds, float realElapseSeconds) override;
    void OnExit() override;

private:
    void ChooseLanguage();
    void LoadLaunchUI();

    bool m_InitAssetFinish = false;
    bool m_AssetLoadFinish = false;
    bool m_LocalizationLoadFinish = false;
    bool m_IsLogoFinish = false;
    bool m_IsDevideModel = false;
    bool m_IsLoadUI = false;
    bool m_ShowUIFinish = false;
};

} // namespace brumbix
