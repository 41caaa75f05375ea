/*
 * Checks the typed variable both directly and through its untyped base, where values travel as
 * std::any, and then the exception type that carries an inner error.
 */
#include "framework/core/base/Variable.h"

#include "framework/core/base/GameException.h"

#include <any>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace brumbix {
namespace {

TEST(VariableTest, AnEmptyObjectReadsNullAndAValueItsText) {
    Variable<std::shared_ptr<std::string>> object;
    EXPECT_EQ(object.ToString(), "<Null>");
    object.SetValue(std::make_shared<std::string>("coin"));
    EXPECT_EQ(object.ToString(), "coin");

    Variable<int> number;
    EXPECT_EQ(number.ToString(), "0");
    // This is a reference to the same object, so what is set through the base shows up in number.
    Variable<>& untyped = number;
    untyped.SetValue(std::any(12));
    EXPECT_EQ(number.Value(), 12);
    EXPECT_EQ(std::any_cast<int>(untyped.GetValue()), 12);
    EXPECT_EQ(untyped.Type(), typeid(int));
    untyped.Reset();
    EXPECT_EQ(number.Value(), 0);
}

TEST(VariableTest, AValueOfAnotherTypeIsRefusedAndChangesNothing) {
    Variable<int> number(5);
    Variable<>& untyped = number;
    EXPECT_THROW(untyped.SetValue(std::any(std::string("5"))), std::bad_any_cast);
    EXPECT_EQ(number.Value(), 5);
    // An empty any is not a type mismatch: it puts the variable back to its default, here from 5
    // to 0.
    untyped.SetValue(std::any());
    EXPECT_EQ(number.Value(), 0);
}

TEST(GameExceptionTest, CarriesItsMessageAndTheErrorBehindIt) {
    const GameException plain;
    EXPECT_STRNE(plain.what(), "");
    try {
        throw std::runtime_error("disk full");
    } catch (...) {
        const GameException wrapped("Save failed.", std::current_exception());
        EXPECT_STREQ(wrapped.what(), "Save failed.");
        // Rethrowing the stored pointer shows that the original exception type survives the
        // wrapping.
        EXPECT_THROW(std::rethrow_exception(wrapped.InnerException()), std::runtime_error);
    }
}

} // namespace
} // namespace brumbix
