#pragma once

/// The process's resident set size in kilobytes (VmRSS of /proc/self/status); -1 when unknown.
long residentKilobytes();
