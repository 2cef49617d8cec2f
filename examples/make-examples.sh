#!/bin/sh
# SPDX-License-Identifier: Apache-2.0
# Builds Examples.db, the example site table, from Examples.csv with the project's own
# command-line tool: a new empty site table, the rows imported through the table's rules, and
# the sun's azimuth and elevation calculated and posted for every site.
#
# usage: examples/make-examples.sh [path/to/kavintor-cli]   (default: build/kavintor-cli)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cli=${1:-"$here/../build/kavintor-cli"}
rm -f "$here/Examples.db"
"$cli" new "$here/Examples.db"
"$cli" import "$here/Examples.db" "$here/Examples.csv"
"$cli" calc "$here/Examples.db" --post > /dev/null
