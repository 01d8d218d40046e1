#pragma once

#include <string>

/// Replaces a file's content so that a reader, or the next start after a crash or power loss, finds the old
/// content or the new, never part of one: the new content goes to a temporary file in the same folder, is
/// flushed to the disk, then renamed over the target.
class AtomicFileWriter
{
public:
    /// Creates the folder when missing; a link to a file has the file it leads to replaced. Empty on success,
    /// else what failed (the old file is then untouched and no temporary file is left).
    static std::string write(const std::string& path, const std::string& content);

    /// The temporary files' names for a target: hidden, beside it, "<.name>.<writer's process id>.<n>.tmp".
    static std::string temporaryPrefix(const std::string& path);

private:
    static std::string replace(const std::string& path, const std::string& content);
    static std::string writeAll(int descriptor, const std::string& content);
    /// A writer killed between creating its temporary file and renaming it leaves the file behind.
    static void removeLeftovers(const std::string& path);
};
