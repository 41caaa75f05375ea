// The game-state fixture is built with the state suite; the main-screen suites share its sources.
#include "game/state/fixture/FixtureTables.cpp"
#include "game/state/fixture/StateFixture.cpp"
