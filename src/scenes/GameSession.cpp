/*
 * Keeps a pointer to the game in play and a count of games entered.
 */
#include "scenes/GameSession.hpp"

#include "scenes/TestScene.hpp"

bool GameSession::isMenuOpen() const { return game_ && game_->isMenuOpen(); }

void GameSession::restartGame()
{
    if (game_)
        game_->restart();
}

void GameSession::enter(Scenes::Test::TestScene* game)
{
    game_ = game;
    ++gamesStarted_;
}

void GameSession::leave(const Scenes::Test::TestScene* game)
{
    // A game that leaves after its successor entered does not clear the successor.
    if (game_ == game)
        game_ = nullptr;
}
