#!/usr/bin/env bash
# Runs a validator and passes only when it passes and says nothing beyond success:
# no hint, no pedantic note.
out=$("$@" 2>&1) || { echo "$out"; exit 1; }
echo "$out"
[[ -z $out || $out == "✔ Validation was successful." ]]
