#pragma once

#include <cstdint>
#include <string>

namespace brumbix {

class Tab_Shop;

// One real-money purchase request, built by whoever sells the row.
struct RechargeParam {
    const Tab_Shop* shopTable = nullptr;
    // The game's order id: the local clock's ticks when the request was made.
    std::uint64_t orderID = 0;
    // The order id reported to attribution.
    std::string adjustOrderID;
    // What the requester sells with the row, for its own use (a refit id, a gift id).
    std::int32_t otherTableId = 0;
};

// How a payment ended, as its requester hears it.
enum class PaymentOutcome { Paid, Failed, Cancelled };

} // namespace brumbix
