#!/bin/sh
# Starts Selvora from its program folder, wherever the installation lies.
exec "$(dirname "$(readlink -f "$0")")/../lib/selvora/vorel" "$@"
