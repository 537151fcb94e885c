# SPDX-FileCopyrightText: 2026 ZELVO developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Puts the fuzz run's corpus back to the seeds alone, so that every run tries the same inputs as
# the first one did, whatever earlier runs added.
file(REMOVE_RECURSE ${CORPUS})
file(COPY ${SEEDS}/ DESTINATION ${CORPUS})
