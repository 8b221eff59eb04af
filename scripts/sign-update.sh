#!/usr/bin/env bash
# Signs the installers that the planner's and the launcher's update feature
# downloads. Each file on the server ("pricing.exe" and every "UpdateExe" in
# the server's /planbench/ folder) needs a detached Ed25519 signature beside
# it, "<file>.sig" (64 bytes); the programs check it against their public key
# (the registry store value "PublicKey" of "Software\Corvane\Online", else the
# key the programs were built with, CMake's VEMA_UPDATE_PUBLIC_KEY) and never
# keep or start a file whose signature does not match.
#
#   sign-update.sh new-key KEY.pem       makes a new signing key (keep it secret,
#                                        readable by the signer alone) and prints
#                                        its public key
#   sign-update.sh public-key KEY.pem    prints the public key of KEY.pem (base64
#                                        of 32 bytes: the "PublicKey" value)
#   sign-update.sh sign KEY.pem FILE...  writes FILE.sig beside each FILE
#   sign-update.sh verify PUBLIC FILE    checks FILE.sig against the public key
#                                        (base64) and says "FILE: good signature"
#
# Needs the openssl tool (OpenSSL 3).
set -euo pipefail

usage() {
  sed -n '2,/^# Needs/p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

public_key() {
  # The last 32 bytes of the key's DER public key are the raw Ed25519 key.
  openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | base64 -w0
  echo
}

[ $# -ge 2 ] || usage
command=$1
shift
case "$command" in
  new-key)
    [ $# -eq 1 ] || usage
    [ ! -e "$1" ] || { echo "sign-update.sh: $1 exists already" >&2; exit 1; }
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$1")
    public_key "$1"
    ;;
  public-key)
    [ $# -eq 1 ] || usage
    public_key "$1"
    ;;
  sign)
    [ $# -ge 2 ] || usage
    key=$1
    shift
    for file in "$@"; do
      [ -f "$file" ] || { echo "sign-update.sh: $file: no such file" >&2; exit 1; }
      openssl pkeyutl -sign -inkey "$key" -rawin -in "$file" -out "$file.sig.new"
      mv -f "$file.sig.new" "$file.sig"
    done
    ;;
  verify)
    [ $# -eq 2 ] || usage
    tmp=$(mktemp -d)
    trap 'rm -rf "$tmp"' EXIT
    # A DER public key: the fixed Ed25519 prefix and the 32 key bytes.
    { printf '\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00'; printf '%s' "$1" | base64 -d; } > "$tmp/key.der"
    openssl pkeyutl -verify -pubin -keyform DER -inkey "$tmp/key.der" -rawin -in "$2" -sigfile "$2.sig" >/dev/null ||
      { echo "sign-update.sh: $2: the signature does not match" >&2; exit 1; }
    echo "$2: good signature"
    ;;
  *)
    usage
    ;;
esac
