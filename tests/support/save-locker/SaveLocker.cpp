// Holds a lock on a save file for the store's tests, as another program would. "write" holds a write
// transaction: others may read but not write. "exclusive" takes the file for itself: others can neither
// read nor write it. Prints "held" once the lock is taken and lets go when its standard input ends.
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

bool Exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
  std::fprintf(stderr, "save-locker: %s: %s\n", sql, message ? message : "failed");
  sqlite3_free(message);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[2], "write") != 0 && std::strcmp(argv[2], "exclusive") != 0)) {
    std::fprintf(stderr, "usage: save-locker SAVE write|exclusive\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "save-locker: cannot open %s: %s\n", argv[1], sqlite3_errmsg(db));
    return 1;
  }
  const bool exclusive = std::strcmp(argv[2], "exclusive") == 0;
  // In exclusive locking mode the first read takes the whole file and keeps it until the connection closes.
  if ((exclusive && !Exec(db, "PRAGMA locking_mode=EXCLUSIVE")) || !Exec(db, "BEGIN EXCLUSIVE") ||
      !Exec(db, "SELECT count(*) FROM sqlite_master")) {
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  for (int c = std::getchar(); c != EOF; c = std::getchar()) {
  }
  Exec(db, "ROLLBACK");
  sqlite3_close(db);
  return 0;
}
