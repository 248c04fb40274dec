#pragma once
// Qt Multimedia talks on the terminal when the sound cannot play: with no sound server it
// reports the missing server when the player is made and a failed connection on every cue.
// The game plays on in silence, so one line says so and the rest are dropped. Other messages
// pass to the handler that was there before.

// From now on, sound messages go through this filter. Call once, before the first player.
void filterSoundMessages();

// While one lives, messages from this thread are sound messages: those of making a player,
// which Qt Multimedia writes without a category of its own.
class TMakingPlayer {
public:
    TMakingPlayer();
    ~TMakingPlayer();
    TMakingPlayer(const TMakingPlayer &) = delete;
    TMakingPlayer &operator=(const TMakingPlayer &) = delete;
};
