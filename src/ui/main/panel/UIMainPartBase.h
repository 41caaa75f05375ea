#pragma once

#include "framework/services/ui/UIBehaviour.h"
#include "framework/services/ui/WidgetTable.h"
#include "framework/services/ui/shortcuts/HostkitAPI.h"
#include "ui/main/panel/IRecordRow.h"

#include <cstddef>
#include <string>
#include <vector>

namespace brumbix {

namespace host {
class GameObject;
}

// One tab panel of the main screen: a scroll list whose rows are all made once, when the panel is
// initialised, and from then on only bound, unbound and redrawn. Its template lists the list content
// (child object 0), the row template (template 0) and the empty spacer placed after the last row
// (template 1).
class UIMainPartBase : public UIBehaviour {
public:
    // Shows the panel's object.
    virtual void ShowUI();
    // Hides the panel's object; its rows stay bound and keep redrawing.
    virtual void HideUI();
    // Scrolls the list back to its top; nothing here.
    virtual void ResetPosition() {}

    host::GameObject* ContentObject() const { return m_ContentObj; }

    // The widgets every panel binds from its bridge.
    static const WidgetTable<UIMainPartBase>& Widgets();

    // The name of row i: "Part_" and i with at least two digits.
    static std::string RowName(std::size_t index);

protected:
    void InitWidget() override;
    void DestroyWidget() override;

    // Copies the row template count times under the content, naming the copies Part_00 and on, then the
    // spacer as Part_{count}. Slot i holds row i's logic as Row, null when the copy has none (its object
    // is then hidden). afterRow runs right after row i is made.
    template <class Row, class AfterRow>
    void CreateRows(std::vector<Row*>& rows, std::size_t count, AfterRow&& afterRow) {
        rows.assign(count, nullptr);
        for (std::size_t i = 0; i < count; ++i) {
            host::GameObject* copy = Utility::HostkitAPI::AddChild(m_ContentObj, m_ItemTemplateObj);
            if (copy == nullptr) {
                continue;
            }
            copy->SetName(RowName(i));
            rows[i] = Utility::HostkitAPI::GetBehaviour<Row>(copy);
            if (rows[i] == nullptr) {
                Utility::HostkitAPI::SetActive(copy, false);
            }
            afterRow(i, rows[i]);
        }
        if (host::GameObject* spacer = Utility::HostkitAPI::AddChild(m_ContentObj, m_EmptyPrefabObj)) {
            spacer->SetName(RowName(count));
        }
    }
    template <class Row>
    void CreateRows(std::vector<Row*>& rows, std::size_t count) {
        CreateRows(rows, count, [](std::size_t, Row*) {});
    }
    // Unbinds every row, bound or not.
    template <class Row>
    static void HideRows(const std::vector<Row*>& rows) {
        for (Row* row : rows) {
            if (row != nullptr) {
                row->HideUI();
            }
        }
    }
    // The content's local position with y 0.
    void ScrollToTop();

    BoundWidget<host::GameObject> m_ContentObj;
    BoundWidget<host::GameObject> m_ItemTemplateObj;
    BoundWidget<host::GameObject> m_EmptyPrefabObj;
};

} // namespace brumbix
