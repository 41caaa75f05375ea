#pragma once

namespace brumbix {

// A list row that a panel binds to one record and unbinds again; the panels reach every kind of row
// through it, so that a panel needs only the record type of its rows.
template <class Record>
class IRecordRow {
public:
    // Binds the row to the record and shows it; a null record leaves it hidden and unbound.
    virtual void ShowUI(Record* record) = 0;
    // Unbinds the row and hides it.
    virtual void HideUI() = 0;
    // Registers the row's widget that the tutorial points at; rows without one do nothing.
    virtual void RegisterGuide() {}

protected:
    ~IRecordRow() = default;
};

} // namespace brumbix
