#pragma once

#include "core/Exception.hpp"

#include <string>

/// The message of the game's exception that action throws; "no exception" when it returns normally.
/// Any other exception propagates and fails the test.
template <class Action> std::string thrownMessage(Action&& action)
{
    try
    {
        action();
    }
    catch (const Exception& exception)
    {
        return exception.getMessage();
    }
    return "no exception";
}
