import Quorvel

// The configuration object of this game: the player's, with nothing added.
Configuration {}
