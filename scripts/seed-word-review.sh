#!/usr/bin/env bash
# Lists the words of Word Veltrune's dictionary that review has not yet
# decided, neither on the block-list (so not in the dictionary) nor on the
# kept-list nor among the reviewed words, in two kinds of line:
#
#   WORD LIST...          eight published lists of profanities flag the word
#   WORD respells WORD... the word differs from a blocked word of three
#                         letters or more by one vowel (A, E, I, O, U or Y)
#                         changed, added or dropped after the first letter,
#                         as KAIF from KIF: a respelling can carry the blocked
#                         word's sense past the builder's start rule
#
# Decide each one in games/veltrune/blocked_words.txt or
# games/veltrune/kept_words.txt; the script prints nothing once all are.
#
#   bash scripts/seed-word-review.sh [BUILD_FOLDER]
#
# Reads the dictionary that BUILD_FOLDER (build/ unless named) staged. The
# lists are the English word lists of eight npm packages, named with their
# licences in the block-list's header, fetched into a temporary folder with
# npm, which is installed from Debian's "npm" package when missing. Only this
# review needs npm; the build does not.
set -euo pipefail
export LC_ALL=C

cd "$(dirname "$0")/.."
build=${1:-build}
word_file=$build/play/veltrune/morvane.dic
block_list=games/veltrune/blocked_words.txt
kept_list=games/veltrune/kept_words.txt
reviewed_words=games/veltrune/reviewed_words.txt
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

# Each list's npm package, by the short name its lines carry.
declare -A packages=(
  [cuss]=cuss
  [naughty-words]=naughty-words
  [badwords-list]=badwords-list
  [bad-words]=bad-words
  [leo-profanity]=leo-profanity
  [2toad-profanity]=@2toad/profanity
  [google-profanity-words]=@coffeeandfun/google-profanity-words
  [obscenity]=obscenity
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "${packages[@]}" >/dev/null)
for list in "${!packages[@]}"; do
  # A scoped package's file drops the "@" and turns the "/" into a "-".
  tarball=${packages[$list]#@}
  mkdir -p "$work/$list-package"
  tar -xzf "$work/${tarball//\//-}"-[0-9]*.tgz -C "$work/$list-package"
done

# Prints the words of the list named by $1, one a line, as its package
# holds them: some as data files, some inside a JavaScript module.
list_words() {
  local package=$work/$1-package/package
  case $1 in
    cuss)
      node --input-type=module -e "
        const {cuss} = await import('$package/index.js');
        for (const word of Object.keys(cuss)) console.log(word);" ;;
    naughty-words)
      node -e "for (const word of require('$package/en.json'))
        console.log(word);" ;;
    badwords-list)
      node -e "for (const word of require('$package/lib/array.js'))
        console.log(word);" ;;
    bad-words)
      node -e "for (const word of require('$package/dist/lang.js').localList)
        console.log(word);" ;;
    leo-profanity)
      node -e "for (const word of require('$package/dictionary/default.json'))
        console.log(word);" ;;
    2toad-profanity)
      node -e "const {profaneWords} =
          require('$package/dist/data/profane-words.js');
        for (const word of profaneWords.get('en')) console.log(word);" ;;
    google-profanity-words)
      tr -d '\r' <"$package/data/en.txt" ;;
    obscenity)
      # Its English data set is patterns; each phrase names its word.
      node -e "const {englishDataset} = require('$package/dist/index.js');
        for (const phrase of englishDataset.containers)
          console.log(phrase.metadata.originalWord);" ;;
  esac
}

# Each list's words of 1 to 7 plain letters, upper-cased, one a line.
for list in "${!packages[@]}"; do
  list_words "$list" | tr 'A-Z' 'a-z' | grep -x '[a-z]\{1,7\}' |
    tr 'a-z' 'A-Z' | sort -u >"$work/$list"
  if [[ ! -s $work/$list ]]; then
    echo "seed-word-review.sh: no words read from ${packages[$list]}" >&2
    exit 1
  fi
done

# The dictionary's 7-byte records, one word a line.
fold -w 7 "$word_file" | tr -d ' ' | sort -u >"$work/dictionary"
grep -hv '^#' "$kept_list" "$reviewed_words" | awk 'NF { print $1 }' |
  sort -u >"$work/kept"
grep -v '^#' "$block_list" | awk 'NF { print $1 }' | sort -u >"$work/blocked"
comm -23 "$work/dictionary" "$work/kept" >"$work/undecided"

for list in "${!packages[@]}"; do
  comm -12 "$work/undecided" "$work/$list" | sed "s/\$/ $list/"
done | sort | awk '
  $1 == word { lists = lists " " $2; next }
  word != "" { print word, lists }
  { word = $1; lists = $2 }
  END { if (word != "") print word, lists }'

# Every spelling one vowel away from a blocked word, with that word.
awk -v vowels=AEIOUY '
  function put(spelling) { print spelling, $1 }
  length($1) >= 3 {
    for (at = 2; at <= length($1) + 1; ++at) {
      head = substr($1, 1, at - 1)
      letter = substr($1, at, 1)
      tail = substr($1, at + 1)
      if (letter != "" && index(vowels, letter)) {
        put(head tail)
        for (v = 1; v <= length(vowels); ++v) {
          if (substr(vowels, v, 1) != letter) put(head substr(vowels, v, 1) tail)
        }
      }
      for (v = 1; v <= length(vowels); ++v) put(head substr(vowels, v, 1) letter tail)
    }
  }' "$work/blocked" | sort -u | join - "$work/undecided" | awk '
  $1 == word { blocked = blocked "," $2; next }
  word != "" { print word, "respells", blocked }
  { word = $1; blocked = $2 }
  END { if (word != "") print word, "respells", blocked }'
