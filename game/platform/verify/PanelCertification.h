// The identity window: a real name and a resident ID number, checked locally and (when the remote switch asks)
// online; its result panel also carries the minors' play-time block.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/platform/verify/TestIdentities.h"
#include "game/ui/UIWindowBase.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace game {

class PanelCertification : public UIWindowBase {
public:
    // The window's own messages (shown as they are in Chinese, through the language table in English).
    static constexpr std::string_view kTipMinor = "防沉迷时间\r\n未成年不可进入游戏";
    static constexpr std::string_view kTipEmpty = "名字或身份证号不能为空！";
    static constexpr std::string_view kTipInvalid = "姓名或身份证号码不正确！";
    static constexpr std::string_view kTipUnder12 = "年龄未满12,不符合适龄要求！";
    static constexpr std::string_view kTipTestFailed = "身份验证失败";
    static constexpr std::string_view kTipSuccess = "验证成功";
    static constexpr std::string_view kTipLimit = "超过当日最大验证次数";
    static constexpr std::string_view kTipOnlineFailed = "验证失败，重新输入";

    engine::Ref<engine::InputField> nameInput;
    engine::Ref<engine::InputField> idInput;
    engine::Ref<engine::GameObject> tipPanel;
    engine::Ref<engine::Text> tipText;
    // Hidden, and the end-of-game art shown, while a result that ends the game is up (template fields
    // "form", "endArt"; both optional).
    engine::Ref<engine::GameObject> form;
    engine::Ref<engine::GameObject> endArt;
    // The code of the result shown: 0 verified, 100 the game must end, anything else a failure.
    std::int64_t success = 0;
    TestIdentities testIdentities;

    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

    void Submit();
    void ShowTips(std::string_view tip, std::int64_t success);
    void TipConfirm();
    void Clear();
    void SetCloseIconActive(bool bActive);
    // The close button: a skip, only while the remote skip switch is on.
    void Btn_Close();

    // The message as the player reads it in the current language.
    static std::string TipText(std::string_view tip);
    // The message shown now; empty while the result panel is hidden.
    std::string shownTip() const;

    void Read(const engine::Json& fields, engine::TemplateContext& ctx) override;

protected:
    void OnDestroy() override;

private:
    void OnVerified(const std::string& id);
    int skipListener_ = 0;
    bool waitingOnline_ = false;
};

}  // namespace game
