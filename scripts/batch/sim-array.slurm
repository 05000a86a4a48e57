#!/usr/bin/env bash
# A hub-sim run as a Slurm array job: each task runs one shard, then one merge gives the run.
#   sbatch --array=0-9 scripts/batch/sim-array.slurm
#   build/app/hub-sim merge sim-shard-*.csv --csv run.csv --chart balance.png
# HUB_MONEY_KEY and HUB_ADS_APP_KEY come from the submitting shell (sbatch passes it on).
#SBATCH --job-name=hub-sim
#SBATCH --cpus-per-task=1
#SBATCH --output=sim-shard-%a.log
set -euo pipefail
build/app/hub-sim --players 3000 --days 90 --seed 1 \
  --shard "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT" --csv "sim-shard-$SLURM_ARRAY_TASK_ID.csv"
