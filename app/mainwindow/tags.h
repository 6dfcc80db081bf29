#pragma once
// The tag protocols of the main window. A handler that the program calls in place of the user finds
// its mode in the Tag of its control or menu item: the caller sets the Tag first, the handler reads
// it and puts it back to 0. The values are the ones the controls carry; the names say what they mean.

// A refresh button, option list or picture handler called by the start sequence rather than a
// user: it does its part of the start (option lists set their check marks from the settings).
inline constexpr int kTagStart = 99;
// Tag of frm1_MenuDatei_Beenden: the login was cancelled and the program ends; the start and the
// user switch stop where they are (TForm1::LoginCancelled).
inline constexpr int kTagLoginAbgebrochen = 98;
// Tag of frm3_btnK_Tabelle: the table check of the start's first part, and the one when the start
// has shown its lists.
inline constexpr int kTagTabellenStart = 999;
inline constexpr int kTagTabellenStartEnde = 998;

// The start timer's actions (frm1_tmrPrgStart->Tag): the first ticks run the start (part 1 with
// the login, the column layouts from the database, the lists and views); afterwards a handler puts
// the number of a deferred action into the Tag and starts the timer.
enum StartTag : int {
  kStartTeil1 = 0,             // start part 1, then the layouts from the database
  kStartListen = 1,            // lists and views; the start ends
  kStartAssistent = 2,         // shows the assistant (Form35)
  kStartSchrankEditor = 3,     // opens the rack editor
  kStartSchrankZeigen = 21,    // the rack selected in the rack selection list
  kStartSchrankliste = 22,     // refreshes the rack list
  kStartMandanten = 25,        // refreshes the tenant list
  kStartPortZeigen = 30,       // scrolls the device tab's rack view to the marked port
  kStartGeraetEintragen = 50,  // edits the current device (automatic edit mode)
  kStartLayoutsDB = 100,       // the column layouts from the database, then the lists
};

// The status bar panel whose text is the connection state: "0" connected, "1" not connected
// (TForm1::Connected).
inline constexpr int kPanelVerbindung = 5;
inline constexpr const char* kVerbunden = "0";
inline constexpr const char* kNichtVerbunden = "1";
