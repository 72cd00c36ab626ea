#!/usr/bin/env bash
# Lists the words of Word Veltrune's dictionary that two published lists of
# profanities flag and that review has not yet decided: neither on the
# block-list (so not in the dictionary) nor on the kept-list. Each line is the
# word and the lists that flag it. Decide each one in
# games/veltrune/blocked_words.txt or games/veltrune/kept_words.txt.
#
#   bash scripts/seed-word-review.sh [BUILD_FOLDER]
#
# Reads the dictionary that BUILD_FOLDER (build/ unless named) staged. The two
# lists are the npm packages "cuss" (MIT) and "naughty-words" (CC-BY-4.0),
# fetched into a temporary folder with npm, which is installed from Debian's
# "npm" package when missing. Only this review needs npm; the build does not.
set -euo pipefail

cd "$(dirname "$0")/.."
build=${1:-build}
word_file=$build/play/veltrune/morvane.dic
kept_list=games/veltrune/kept_words.txt
if [[ ! -f $word_file ]]; then
  echo "seed-word-review.sh: no $word_file; build the veltrune target first" >&2
  exit 1
fi

if ! command -v npm >/dev/null 2>&1; then
  as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  "${as_root[@]}" apt-get update >&2
  "${as_root[@]}" apt-get install -y --no-install-recommends npm >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent cuss naughty-words >/dev/null)
for package in cuss naughty-words; do
  mkdir -p "$work/$package-package"
  tar -xzf "$work/$package"-[0-9]*.tgz -C "$work/$package-package"
done

# Each list's words of 1 to 7 plain letters, upper-cased, one a line.
node --input-type=module -e "
  const {cuss} = await import('$work/cuss-package/package/index.js');
  for (const word of Object.keys(cuss)) console.log(word);
" | grep -x '[a-z]\{1,7\}' | tr 'a-z' 'A-Z' | sort -u >"$work/cuss"
node -e "
  for (const word of require('$work/naughty-words-package/package/en.json'))
    console.log(word);
" | grep -x '[a-z]\{1,7\}' | tr 'a-z' 'A-Z' | sort -u >"$work/naughty-words"

# The dictionary's 7-byte records, one word a line.
fold -w 7 "$word_file" | tr -d ' ' | sort -u >"$work/dictionary"
grep -v '^#' "$kept_list" | awk 'NF { print $1 }' | sort -u >"$work/kept"
comm -23 "$work/dictionary" "$work/kept" >"$work/undecided"
for list in cuss naughty-words; do
  comm -12 "$work/undecided" "$work/$list" | sed "s/\$/ $list/"
done | sort | awk '
  $1 == word { lists = lists " " $2; next }
  word != "" { print word, lists }
  { word = $1; lists = $2 }
  END { if (word != "") print word, lists }'
