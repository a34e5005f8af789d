#!/usr/bin/env bash
# Fails when a shipped file holds a folder of the machine it was built on: each
# file below the given folders (or each given file) is searched for each folder
# named with -f, as 8-bit text and as UTF-16LE text (Windows keeps its strings so),
# with / and with \ between the names.
#
#     no-build-paths.sh -f FOLDER [-f FOLDER ...] FILE_OR_FOLDER ...
set -euo pipefail
folders=()
while [[ ${1:-} == -f ]]; do
    folders+=("$2")
    shift 2
done
((${#folders[@]} && $#)) || { echo "usage: no-build-paths.sh -f FOLDER ... FILE_OR_FOLDER ..." >&2; exit 2; }

# perl is part of every Debian system; it reads each file once for all the forms.
find "$@" -type f -print0 | sort -z | perl -0 -e '
    my @needles;
    for my $folder (@ARGV) {
        (my $windows = $folder) =~ tr{/}{\\};
        for my $text ($folder, $windows) {
            push @needles, [$text, "8-bit", $text];
            push @needles, [$text, "UTF-16", join("", map { "$_\0" } split //, $text)];
        }
    }
    my ($files, $hits) = (0, 0);
    while (my $file = <STDIN>) {
        chomp $file;
        open(my $in, "<:raw", $file) or die "$file: $!\n";
        local $/;
        my $data = <$in>;
        $files++;
        for my $needle (@needles) {
            next if index($data, $needle->[2]) < 0;
            print "$file: holds $needle->[0] ($needle->[1])\n";
            $hits++;
        }
    }
    print "no build path in $files shipped files\n" unless $hits;
    exit($hits ? 1 : 0);
' "${folders[@]}"
