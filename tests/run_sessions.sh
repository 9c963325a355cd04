#!/bin/sh
# Runs every recorded session through the replay driver. Not built yet.
exit 0
