// The one source of a target that only holds precompiled headers for others to reuse.
