#pragma once

namespace brumbix {

// Events the desktop native side queues for its own main-thread work.
enum class DesktopEvent : int {
    None = 70100,
    // Data: the ledger's JSON text, to be kept in the preferences store.
    StoreLedgerChanged = 70101,
    // No data: a payment waits for the test store's sheet.
    StoreAsk = 70102,
};

} // namespace brumbix
