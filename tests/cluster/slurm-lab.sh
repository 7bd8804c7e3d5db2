#!/usr/bin/env bash
# Opt-in (ctest -L cluster): a single-node Slurm of its own in a temporary folder (Debian's slurm-wlm and
# munge, as root) runs a shipped lab through scripts/lab-slurm as a four-task array, and the merged outputs
# must equal a one-machine run byte for byte. Exit 77 (skipped) where that cannot run here.
# Usage: slurm-lab.sh PUNCHLINE LAB
set -euo pipefail
punchline="$1" lab="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
skip() {
  echo "skipped: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "a Slurm of its own needs root here (slurmd runs the tasks as their user)"
for c in slurmctld slurmd sbatch sinfo munged; do
  command -v "$c" >/dev/null || skip "no $c (apt-get install slurm-wlm munge)"
done
[ -r /etc/munge/munge.key ] || skip "no /etc/munge/munge.key (the munge package makes it)"

work="$(mktemp -d)"
chmod 755 "$work"
pids=()
stop() {
  for f in "$work"/slurmd.pid "$work"/slurmctld.pid "$work"/munge/munged.pid; do
    [ -s "$f" ] && kill "$(cat "$f")" 2>/dev/null || true
  done
  sleep 1
  rm -rf "$work"
}
trap stop EXIT
fail() {
  echo "slurm-lab: $*" >&2
  for f in "$work"/*.log "$work"/munge/*.log; do echo "--- $f" >&2; tail -20 "$f" >&2; done
  exit 1
}

host="$(hostname -s)"
cpus="$(nproc)"
base=$((20000 + RANDOM % 20000))  # ports of its own, away from a real Slurm's 6817-6818
mkdir -p "$work/state" "$work/spool" "$work/munge"
chown munge:munge "$work/munge"
runuser -u munge -- munged --socket="$work/munge/munge.socket" --pid-file="$work/munge/munged.pid" \
  --log-file="$work/munge/munged.log" --seed-file="$work/munge/seed" || fail "munged did not start"
cat >"$work/slurm.conf" <<CONF
ClusterName=pllab
SlurmctldHost=$host
SlurmUser=root
SlurmctldPort=$base
SlurmdPort=$((base + 1))
AuthType=auth/munge
AuthInfo=socket=$work/munge/munge.socket
CredType=cred/munge
StateSaveLocation=$work/state
SlurmdSpoolDir=$work/spool
SlurmctldPidFile=$work/slurmctld.pid
SlurmdPidFile=$work/slurmd.pid
SlurmctldLogFile=$work/slurmctld.log
SlurmdLogFile=$work/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
ReturnToService=2
MpiDefault=none
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
NodeName=$host CPUs=$cpus State=UNKNOWN
PartitionName=lab Nodes=$host Default=YES MaxTime=INFINITE State=UP
CONF
export SLURM_CONF="$work/slurm.conf"
slurmctld -f "$SLURM_CONF" || fail "slurmctld did not start"
slurmd -f "$SLURM_CONF" || fail "slurmd did not start"
for _ in $(seq 60); do
  sinfo -h -o '%t' 2>/dev/null | grep -qE '^(idle|mix|alloc)' && break
  sleep 1
done
sinfo -h -o '%t' | grep -qE '^(idle|mix|alloc)' || fail "the node did not come up: $(sinfo -h 2>&1)"

PUNCHLINE="$punchline" LAB_CPUS=2 "$root/scripts/lab-slurm" "$lab" 4 "$work/merged" || fail "the array did not run"
"$punchline" --lab "$lab" --jobs 2 --out "$work/one" 2>/dev/null || fail "the one-machine run failed"
diff -r "$work/one" "$work/merged" >/dev/null || fail "four Slurm tasks merged differ from one machine's run"
echo "slurm-lab: a four-task Slurm array merged equals the one-machine run"
