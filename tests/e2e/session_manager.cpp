// A desktop's session manager at its least, for the scenarios in which the session ends
// under the program: it listens for X session management (XSMP) clients, writes the
// address to give them in $SESSION_MANAGER to the file named by its argument, and on
// SIGUSR1 ends the session as a logout does: "save yourself" for a shutdown, then "die"
// to each client once it has saved. It ends when its last client has left.
//
//   session_manager ADDRESS_FILE

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

volatile sig_atomic_t endAsked = 0;
std::vector<SmsConn> clients;
std::vector<IceConn> connections;

extern "C" void OnEndAsked(int) { endAsked = 1; }

// Any client of this machine's test display: the scenario is the only one.
Bool AnyHost(char*) { return True; }

Status RegisterClient(SmsConn conn, SmPointer, char*) {
  char* id = SmsGenerateClientID(conn);
  const Status status = SmsRegisterClientReply(conn, id);
  std::free(id);
  clients.push_back(conn);
  return status;
}

void SaveYourselfDone(SmsConn conn, SmPointer, Bool) { SmsDie(conn); }

void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  std::erase(clients, conn);
  SmsCleanUp(conn);
}

void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void GetProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }
void InteractRequest(SmsConn conn, SmPointer, int) { SmsInteract(conn); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  *callbacks = {};
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s ADDRESS_FILE\n", argv[0]);
    return 2;
  }
  char error[256];
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!SmsInitialize("geomirra-tests", "1", NewClient, nullptr, AnyHost, sizeof error, error) ||
      !IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "session manager: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], AnyHost);
  char* address = IceComposeNetworkIdList(count, listeners);
  if (FILE* file = std::fopen(argv[1], "w")) {
    std::fprintf(file, "%s\n", address);
    std::fclose(file);
  }
  std::free(address);
  struct sigaction action {};
  action.sa_handler = OnEndAsked;
  ::sigaction(SIGUSR1, &action, nullptr);

  bool ending = false;
  for (;;) {
    if (endAsked && !ending) {
      ending = true;
      for (SmsConn client : clients) {
        SmsSaveYourself(client, SmSaveLocal, True, SmInteractStyleNone, False);
        IceFlush(SmsGetIceConnection(client));
      }
    }
    if (ending && clients.empty()) return 0;
    const std::vector<IceConn> polled = connections;
    std::vector<pollfd> fds;
    for (int i = 0; i < count; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    for (IceConn conn : polled) fds.push_back({IceConnectionNumber(conn), POLLIN, 0});
    // A tenth of a second at most, for the signal to be seen.
    if (::poll(fds.data(), fds.size(), 100) <= 0) continue;
    for (int i = 0; i < count; ++i) {
      if (!(fds[size_t(i)].revents & POLLIN)) continue;
      IceAcceptStatus accepted;
      IceConn conn = IceAcceptConnection(listeners[i], &accepted);
      if (!conn) continue;
      while (IceConnectionStatus(conn) == IceConnectPending) IceProcessMessages(conn, nullptr, nullptr);
      if (IceConnectionStatus(conn) == IceConnectAccepted) connections.push_back(conn);
    }
    for (size_t i = size_t(count); i < fds.size(); ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      IceConn conn = polled[i - size_t(count)];
      if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError) {
        // A client that left without a word is gone all the same.
        std::erase_if(clients, [conn](SmsConn c) { return SmsGetIceConnection(c) == conn; });
        std::erase(connections, conn);
        IceCloseConnection(conn);
      }
    }
  }
}
