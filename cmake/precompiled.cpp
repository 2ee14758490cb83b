// The one source of the target that builds the precompiled header for all the others.
