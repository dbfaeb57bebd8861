// The translation unit that compiles a kind of precompiled header; it holds no code.
