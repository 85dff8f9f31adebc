#include "state/tournamentTeam.hpp"

#include <utility>

tournamentTeam::tournamentTeam(std::string name_, std::string playerName, int points, int matchNumber_, bool playing_,
                               int win_, int lose_, int draw_, bool alreadyPlayedWithHost_)
    : name(std::move(name_)),
      PlayerName(std::move(playerName)),
      pointss(points),
      matchNumber(matchNumber_),
      win(win_),
      lose(lose_),
      draw(draw_),
      playing(playing_),
      alreadyPlayedWithHost(alreadyPlayedWithHost_) {}
