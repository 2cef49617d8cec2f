#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Builds Examples.db, the example site table, from Examples.csv with the project's own
# command-line tool: a new empty site table, the rows imported through the table's rules, and
# the sun's azimuth and elevation calculated and posted for every site.
#
# The table is built under a name of its own and takes the target's name only once every step
# has succeeded: a row the table refuses stops the script and leaves the previous table as it was.
#
# usage: examples/make-examples.sh [path/to/kavintor-cli [path/to/Examples.db]]
#        (defaults: build/kavintor-cli, Examples.db beside this script)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-"$here/../build/kavintor-cli"}
target=${2:-"$here/Examples.db"}
building="$target.building"
trap 'rm -f "$building" "$building-journal"' EXIT
rm -f "$building"
"$cli" new "$building"
"$cli" import "$building" "$here/Examples.csv"
"$cli" calc "$building" --post > /dev/null
mv -f "$building" "$target"
