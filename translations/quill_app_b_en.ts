<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>EditorCommand</name>
    <message>
        <source>새로 만들기</source>
        <translation>New</translation>
    </message>
    <message>
        <source>라벨용지 바꾸기</source>
        <translation>Change Label Paper</translation>
    </message>
    <message>
        <source>불러오기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>저장하기</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>다른 이름으로 저장하기</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>미리보기</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>인쇄</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>환경설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>CD 라벨 프로그램 실행</source>
        <translation>Run CD Label Program</translation>
    </message>
    <message>
        <source>끝내기</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>다시 실행</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>잘라내기</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>복사하기</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>붙여넣기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>전체선택</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>지우기</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>속성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>원본 크기로</source>
        <translation>Original Size</translation>
    </message>
    <message>
        <source>원본크기로(100%)</source>
        <translation>Actual Size (100%)</translation>
    </message>
    <message>
        <source>한 단계 확대</source>
        <translation>Zoom In One Step</translation>
    </message>
    <message>
        <source>한 단계 축소</source>
        <translation>Zoom Out One Step</translation>
    </message>
    <message>
        <source>화면에 맞춤</source>
        <translation>Fit to Window</translation>
    </message>
    <message>
        <source>상단도구바</source>
        <translation>Top Toolbar</translation>
    </message>
    <message>
        <source>서식모음</source>
        <translation>Format Toolbar</translation>
    </message>
    <message>
        <source>왼쪽도구바</source>
        <translation>Left Toolbar</translation>
    </message>
    <message>
        <source>인치</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>미리</source>
        <translation>Millimeters</translation>
    </message>
    <message>
        <source>격자 보기</source>
        <translation>Show Grid</translation>
    </message>
    <message>
        <source>미리보기화면</source>
        <translation>Sheet Overview</translation>
    </message>
    <message>
        <source>속성 창</source>
        <translation>Properties Panel</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>개체 선택</source>
        <translation>Select Objects</translation>
    </message>
    <message>
        <source>표 만들기</source>
        <translation>Create Table</translation>
    </message>
    <message>
        <source>사선</source>
        <translation>Diagonal Line</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Horizontal Line</translation>
    </message>
    <message>
        <source>세로선</source>
        <translation>Vertical Line</translation>
    </message>
    <message>
        <source>둥근사각형</source>
        <translation>Rounded Rectangle</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>타원형</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>원형</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>글꼴</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>굵게</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>기울임꼴</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>밑줄</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>글자 색</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>왼쪽</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>가운데</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>오른쪽</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>왼쪽으로 정렬</source>
        <translation>Align Left</translation>
    </message>
    <message>
        <source>오른쪽으로 정렬</source>
        <translation>Align Right</translation>
    </message>
    <message>
        <source>위쪽으로 정렬</source>
        <translation>Align Top</translation>
    </message>
    <message>
        <source>아래쪽으로 정렬</source>
        <translation>Align Bottom</translation>
    </message>
    <message>
        <source>좌.우 중앙 정렬</source>
        <translation>Center Horizontally</translation>
    </message>
    <message>
        <source>위.아래 중앙 정렬</source>
        <translation>Center Vertically</translation>
    </message>
    <message>
        <source>좌로90도</source>
        <translation>Rotate Left 90°</translation>
    </message>
    <message>
        <source>우로90도</source>
        <translation>Rotate Right 90°</translation>
    </message>
    <message>
        <source>좌우바꾸기</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>상하바꾸기</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>가로</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>세로</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>개체맨앞으로</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>개체맨뒤로</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>한칸앞으로</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>한칸뒤로</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>선 색</source>
        <translation>Line Color</translation>
    </message>
    <message>
        <source>채우기 색</source>
        <translation>Fill Color</translation>
    </message>
    <message>
        <source>선 굵기</source>
        <translation>Line Width</translation>
    </message>
    <message>
        <source>선 모양</source>
        <translation>Line Style</translation>
    </message>
    <message>
        <source>라인 없음</source>
        <translation>No Line</translation>
    </message>
    <message>
        <source>1 포인트</source>
        <translation>1 Point</translation>
    </message>
    <message>
        <source>2 포인트</source>
        <translation>2 Points</translation>
    </message>
    <message>
        <source>3 포인트</source>
        <translation>3 Points</translation>
    </message>
    <message>
        <source>4 포인트</source>
        <translation>4 Points</translation>
    </message>
    <message>
        <source>사용자 정의</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>실선</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>점선</source>
        <translation>Dotted</translation>
    </message>
    <message>
        <source>쇄선</source>
        <translation>Dashed</translation>
    </message>
    <message>
        <source>크기에 맞게 줄이기</source>
        <translation>Shrink to Fit</translation>
    </message>
    <message>
        <source>가장 작은 크기</source>
        <translation>Smallest Size</translation>
    </message>
    <message>
        <source>5 포인트</source>
        <translation>5 Points</translation>
    </message>
    <message>
        <source>6 포인트</source>
        <translation>6 Points</translation>
    </message>
    <message>
        <source>7 포인트</source>
        <translation>7 Points</translation>
    </message>
    <message>
        <source>8 포인트</source>
        <translation>8 Points</translation>
    </message>
    <message>
        <source>9 포인트</source>
        <translation>9 Points</translation>
    </message>
    <message>
        <source>자동 줄바꿈</source>
        <translation>Word Wrap</translation>
    </message>
    <message>
        <source>자리표시자 사용</source>
        <translation>Use Placeholders</translation>
    </message>
    <message>
        <source>텍스트 상자의 {필드}, {serial}, {date}를 라벨마다 채워서 인쇄합니다.</source>
        <translation>Prints each label with {field}, {serial} and {date} in text boxes filled in.</translation>
    </message>
    <message>
        <source>필드 넣기</source>
        <translation>Insert Field</translation>
    </message>
    <message>
        <source>일련번호</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>일련번호 (6자리)</source>
        <translation>Serial Number (6 Digits)</translation>
    </message>
    <message>
        <source>오늘 날짜</source>
        <translation>Today&apos;s Date</translation>
    </message>
    <message>
        <source>데이터목록 관리</source>
        <translation>Data List Manager</translation>
    </message>
    <message>
        <source>데이터목록 열기</source>
        <translation>Open Data List</translation>
    </message>
    <message>
        <source>데이터목록 만들기</source>
        <translation>New Data List</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>온라인 고객지원</source>
        <translation>Online Support</translation>
    </message>
    <message>
        <source>인터넷 서비스</source>
        <translation>Internet Services</translation>
    </message>
    <message>
        <source>홈페이지</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>업데이트 확인</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>문의처</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>QuillLabel 정보</source>
        <translation>About QuillLabel</translation>
    </message>
</context>
<context>
    <name>EditorControl</name>
    <message>
        <source>글꼴</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>글꼴 크기</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>도형 모양 바꾸기</source>
        <translation>Change Shape</translation>
    </message>
    <message>
        <source>화면 배율</source>
        <translation>Zoom</translation>
    </message>
</context>
<context>
    <name>EditorMenu</name>
    <message>
        <source>파일(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>편집(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>확대</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>도구모음</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>눈금자</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>삽입(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>도형</source>
        <translation>Shapes</translation>
    </message>
    <message>
        <source>서식(&amp;O)</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>정렬</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>개체정렬</source>
        <translation>Align Objects</translation>
    </message>
    <message>
        <source>변환</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>라벨방향</source>
        <translation>Label Orientation</translation>
    </message>
    <message>
        <source>데이터목록(&amp;D)</source>
        <translation>&amp;Data List</translation>
    </message>
    <message>
        <source>도움말(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>EditorPopup</name>
    <message>
        <source>개체 맨 앞으로</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>개체 맨 뒤로</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>한칸 앞으로</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>한칸 뒤로</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>실      선</source>
        <translation>Solid Line</translation>
    </message>
    <message>
        <source>점      선</source>
        <translation>Dotted Line</translation>
    </message>
    <message>
        <source>쇄      선</source>
        <translation>Dashed Line</translation>
    </message>
    <message>
        <source>속      성</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>개체 메뉴</source>
        <translation>Object Menu</translation>
    </message>
</context>
<context>
    <name>EditorToolBars</name>
    <message>
        <source>상단도구바</source>
        <translation>Top Toolbar</translation>
    </message>
    <message>
        <source>서식모음</source>
        <translation>Format Toolbar</translation>
    </message>
    <message>
        <source>왼쪽도구바</source>
        <translation>Left Toolbar</translation>
    </message>
</context>
<context>
    <name>PlaceholderMenu</name>
    <message>
        <source>숫자 형식</source>
        <translation>Number Format</translation>
    </message>
    <message>
        <source>연결된 데이터목록이 없습니다. 데이터목록 메뉴에서 먼저 목록을 여십시오.</source>
        <translation>No data list is linked. Open a list from the Data List menu first.</translation>
    </message>
    <message>
        <source>이름에 중괄호가 있는 필드는 넣을 수 없습니다.</source>
        <translation>A field with a brace in its name cannot be inserted.</translation>
    </message>
    <message>
        <source>데이터목록 없음</source>
        <translation>No Data List</translation>
    </message>
    <message>
        <source>필드 넣기</source>
        <translation>Insert Field</translation>
    </message>
    <message>
        <source>일련번호</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>일련번호 (6자리)</source>
        <translation>Serial Number (6 Digits)</translation>
    </message>
    <message>
        <source>오늘 날짜</source>
        <translation>Today&apos;s Date</translation>
    </message>
</context>
<context>
    <name>ZoomMenus</name>
    <message>
        <source>확대</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>축소</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>원본크기로(100%)</source>
        <translation>Actual Size (100%)</translation>
    </message>
</context>
<context>
    <name>quill::AutoSaveTimer</name>
    <message>
        <source>자동 저장하지 못했습니다: %1</source>
        <translation>Could not save automatically: %1</translation>
    </message>
</context>
<context>
    <name>quill::DocumentController</name>
    <message>
        <source>QuillLabel 라벨 파일 (*.%1)</source>
        <translation>QuillLabel label files (*.%1)</translation>
    </message>
    <message>
        <source>안쪽 재단선을 읽을 수 없습니다 (%1): %2</source>
        <translation>Cannot read the inner cut line (%1): %2</translation>
    </message>
    <message>
        <source>라벨 파일을 열 수 없습니다: %1
%2</source>
        <translation>Cannot open the label file: %1
%2</translation>
    </message>
    <message>
        <source>라벨 파일의 일부가 손상되었습니다: %1
손상된 곳: %2
%3

손상되기 전까지 읽은 부분만 여시겠습니까? 원래 파일은 바뀌지 않으며, 열린 문서는 새 이름으로 저장됩니다.</source>
        <translation>Part of the label file is damaged: %1
Damaged at: %2
%3

Open only the part read before the damage? The original file is not changed, and the opened document is saved under a new name.</translation>
    </message>
    <message>
        <source>라벨 파일을 저장하지 못했습니다: %1
%2
기존 파일은 그대로 남아 있습니다.</source>
        <translation>Could not save the label file: %1
%2
The existing file is left as it was.</translation>
    </message>
    <message>
        <source>라벨 파일은 저장되었지만 데이터 파일을 함께 복사하지 못했습니다.
%1</source>
        <translation>The label file was saved, but its data files could not be copied with it.
%1</translation>
    </message>
</context>
<context>
    <name>quill::EditMenuCommands</name>
    <message>
        <source>실행 취소: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>다시 실행: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>선택된 개체를 모든 라벨에 적용하시겠습니까?</source>
        <translation>Apply the selected objects to all labels?</translation>
    </message>
    <message numerus="yes">
        <source>다른 셀 %n개에 이미 개체가 있습니다.
선택된 개체가 그 개체들 위에 겹쳐 추가됩니다.

선택된 개체를 모든 라벨에 적용하시겠습니까?</source>
        <translation>
            <numerusform>%n other cell already has objects.
The selected objects will be added on top of them.

Apply the selected objects to all labels?</numerusform>
            <numerusform>%n other cells already have objects.
The selected objects will be added on top of them.

Apply the selected objects to all labels?</numerusform>
        </translation>
    </message>
    <message>
        <source>마스터 적용</source>
        <translation>Apply to All Labels</translation>
    </message>
</context>
<context>
    <name>quill::FormatToolBarCommands</name>
    <message>
        <source>글꼴 크기는 1부터 999까지의 정수로 입력하십시오.</source>
        <translation>Enter the font size as a whole number from 1 to 999.</translation>
    </message>
</context>
<context>
    <name>quill::HelpBrowser</name>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>뒤로</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quill::HelpLinks</name>
    <message>
        <source>%1 파일을 찾을 수 없습니다.</source>
        <translation>The file %1 cannot be found.</translation>
    </message>
    <message>
        <source>연결할 주소가 설정되어 있지 않습니다. ([About] %1)</source>
        <translation>No address is set for this link. ([About] %1)</translation>
    </message>
    <message>
        <source>이 문서를 열 프로그램을 찾지 못했습니다.
문서의 위치: %1</source>
        <translation>No program was found to open this document.
Document location: %1</translation>
    </message>
    <message>
        <source>웹 브라우저를 찾지 못해 이 주소를 열지 못했습니다.
주소: %1</source>
        <translation>No web browser was found to open this address.
Address: %1</translation>
    </message>
    <message>
        <source>도움말</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>quill::MainWindow</name>
    <message>
        <source>가장 작은 크기에서도 글자가 잘립니다</source>
        <translation>Text is cut off even at the smallest size</translation>
    </message>
    <message>
        <source>CD 라벨 프로그램이 이 컴퓨터에 설치되어 있지 않습니다.</source>
        <translation>The CD label program is not installed on this computer.</translation>
    </message>
    <message>
        <source>자료 이동</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>그림 삽입</source>
        <translation>Insert Picture</translation>
    </message>
    <message>
        <source>그림 파일 (*.bmp *.jpg *.jpeg *.gif *.png *.ico *.emf *.wmf *.ani);;모든 파일 (*)</source>
        <translation>Picture files (*.bmp *.jpg *.jpeg *.gif *.png *.ico *.emf *.wmf *.ani);;All files (*)</translation>
    </message>
</context>
<context>
    <name>quill::NumberFormatMenu</name>
    <message>
        <source>숫자 형식</source>
        <translation>Number Format</translation>
    </message>
    <message>
        <source>형식 없음</source>
        <translation>No Format</translation>
    </message>
</context>
<context>
    <name>quill::OverviewSheetView</name>
    <message>
        <source>라벨용지 미리보기</source>
        <translation>Label Sheet Preview</translation>
    </message>
    <message>
        <source>인쇄하면 모든 칸에 현재 칸의 디자인이 자료를 하나씩 넘기며 인쇄됩니다. 흐린 칸은 작업 영역에 보이는 자료부터 차례로 채운 모습이고, 칸의 숫자는 그 자료의 번호입니다.</source>
        <translation>When printed, every cell gets the current cell&apos;s design, one record after another. The faded cells show the records in order from the one in the work area, and a cell&apos;s number is its record&apos;s number.</translation>
    </message>
</context>
<context>
    <name>quill::PanelColourBox</name>
    <message>
        <source>색 고르기</source>
        <translation>Choose Color</translation>
    </message>
</context>
<context>
    <name>quill::PlaceholderCommands</name>
    <message>
        <source>텍스트 상자에 글자를 입력하는 중에만 넣을 수 있습니다.</source>
        <translation>Can be inserted only while typing in a text box.</translation>
    </message>
</context>
<context>
    <name>quill::PropertyPanel</name>
    <message>
        <source>선택한 개체가 없습니다</source>
        <translation>No object selected</translation>
    </message>
    <message numerus="yes">
        <source>개체 %n개</source>
        <translation>
            <numerusform>%n object</numerusform>
            <numerusform>%n objects</numerusform>
        </translation>
    </message>
    <message>
        <source>속성 창</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>자세히…</source>
        <translation>Details…</translation>
    </message>
    <message>
        <source>개체의 속성 대화 상자를 엽니다</source>
        <translation>Opens the object&apos;s properties dialog</translation>
    </message>
    <message>
        <source>인치</source>
        <translation>in</translation>
    </message>
    <message>
        <source>비율 고정</source>
        <translation>Keep Proportions</translation>
    </message>
    <message>
        <source>너비나 높이를 바꾸면 다른 쪽도 같은 비율로 바뀝니다</source>
        <translation>Changing the width or height changes the other in proportion</translation>
    </message>
    <message>
        <source>형식 없음</source>
        <translation>No Format</translation>
    </message>
</context>
<context>
    <name>quill::RecentFilesMenu</name>
    <message>
        <source>(없음)</source>
        <translation>(None)</translation>
    </message>
    <message>
        <source>최근 파일</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>%1 파일을 찾을 수 없습니다.
최근 파일 목록에서 지웁니다.</source>
        <translation>The file %1 cannot be found.
It is removed from the recent files list.</translation>
    </message>
</context>
<context>
    <name>quill::RecordStepper</name>
    <message>
        <source>자료 :</source>
        <translation>Record:</translation>
    </message>
    <message>
        <source>처음 자료</source>
        <translation>First Record</translation>
    </message>
    <message>
        <source>이전 자료</source>
        <translation>Previous Record</translation>
    </message>
    <message>
        <source>작업 화면에 보여 줄 자료 번호</source>
        <translation>Number of the record shown in the work area</translation>
    </message>
    <message>
        <source>다음 자료</source>
        <translation>Next Record</translation>
    </message>
    <message>
        <source>마지막 자료</source>
        <translation>Last Record</translation>
    </message>
</context>
<context>
    <name>quill::RecoveryOffer</name>
    <message>
        <source>작업 복구</source>
        <translation>Recover Work</translation>
    </message>
    <message>
        <source>프로그램이 비정상적으로 끝나 자동 저장된 작업이 남아 있습니다.
복구할 작업을 고르십시오.</source>
        <translation>The program ended abnormally and auto-saved work remains.
Choose the work to recover.</translation>
    </message>
    <message>
        <source>자동 저장된 작업</source>
        <translation>Auto-saved work</translation>
    </message>
    <message>
        <source>복구(&amp;R)</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>버리기(&amp;D)</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>나중에(&amp;L)</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>이름 없는 문서 - %1 저장</source>
        <translation>Untitled document - saved %1</translation>
    </message>
    <message>
        <source>%1 - %2 저장
%3</source>
        <translation>%1 - saved %2
%3</translation>
    </message>
    <message>
        <source>자동 저장된 작업을 버리시겠습니까?
%1</source>
        <translation>Discard the auto-saved work?
%1</translation>
    </message>
</context>
<context>
    <name>quill::Ruler</name>
    <message>
        <source>가로 눈금자</source>
        <translation>Horizontal Ruler</translation>
    </message>
    <message>
        <source>세로 눈금자</source>
        <translation>Vertical Ruler</translation>
    </message>
</context>
<context>
    <name>quill::TAboutForm</name>
    <message>
        <source>프로그램 정보</source>
        <translation>About</translation>
    </message>
    <message>
        <source>닫기</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>quill::TContactForm</name>
    <message>
        <source>문의처</source>
        <translation>Contact</translation>
    </message>
</context>
<context>
    <name>quill::TPropertyForm</name>
    <message>
        <source>환경설정</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>기본</source>
        <translation>General</translation>
    </message>
    <message>
        <source>실행 취소</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>그림</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>설정(&amp;A)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>닫기(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>작업중인 내용을 자동으로 저장</source>
        <translation>Save work automatically</translation>
    </message>
    <message>
        <source>자동 저장 폴더</source>
        <translation>Auto-save folder</translation>
    </message>
    <message>
        <source>바꾸기(&amp;N)...</source>
        <translation>Cha&amp;nge...</translation>
    </message>
    <message>
        <source>최근 파일 목록 개수</source>
        <translation>Number of recent files</translation>
    </message>
    <message>
        <source>시스템 언어 따르기</source>
        <translation>Use System Language</translation>
    </message>
    <message>
        <source>언어</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>개체를 이동할 때</source>
        <translation>When moving objects</translation>
    </message>
    <message>
        <source>개체를 생성할 때</source>
        <translation>When creating objects</translation>
    </message>
    <message>
        <source>개체의 속성을 변경할 때</source>
        <translation>When changing object properties</translation>
    </message>
    <message>
        <source>그림 기본 폴더 설정  </source>
        <translation>Set a default picture folder</translation>
    </message>
    <message>
        <source>그림 기본 폴더</source>
        <translation>Default picture folder</translation>
    </message>
    <message>
        <source>폴더지정</source>
        <translation>Choose Folder</translation>
    </message>
    <message>
        <source>언어는 프로그램을 다시 시작하면 바뀝니다.</source>
        <translation>The language changes when the program is started again.</translation>
    </message>
</context>
<context>
    <name>quill::TZR_WorkSpace</name>
    <message>
        <source>작업 영역</source>
        <translation>Work Area</translation>
    </message>
</context>
<context>
    <name>quill::TextInPlaceEditor</name>
    <message>
        <source>자리표시자 사용</source>
        <translation>Use Placeholders</translation>
    </message>
</context>
<context>
    <name>quill::TprvLabelWorkForm</name>
    <message>
        <source>라벨용지</source>
        <translation>Label Paper</translation>
    </message>
    <message>
        <source>페이지 추가</source>
        <translation>Add Page</translation>
    </message>
    <message>
        <source>페이지 삭제</source>
        <translation>Delete Page</translation>
    </message>
    <message>
        <source>전체적용</source>
        <translation>Apply to All</translation>
    </message>
    <message>
        <source>이전</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>다음</source>
        <translation>Next</translation>
    </message>
</context>
<context>
    <name>quill::UpdateChecker</name>
    <message>
        <source>업데이트 서버의 주소가 설정되어 있지 않습니다.</source>
        <translation>The update server&apos;s address is not set.</translation>
    </message>
    <message>
        <source>인터넷에 연결 되어 있지 않습니다.</source>
        <translation>The computer is not connected to the Internet.</translation>
    </message>
    <message>
        <source>업데이트 정보를 받을 수 없습니다.</source>
        <translation>Cannot get the update information.</translation>
    </message>
    <message>
        <source>프로그램 업데이트</source>
        <translation>Program Update</translation>
    </message>
    <message>
        <source>프로그램이 업데이트 되었습니다. (새 버전 %1, 현재 버전 %2)
내려받기 페이지를 여시겠습니까?</source>
        <translation>A new version of the program is out. (new version %1, current version %2)
Open the download page?</translation>
    </message>
    <message>
        <source>현재 프로그램은 최신 버전입니다.</source>
        <translation>This program is the latest version.</translation>
    </message>
</context>
<context>
    <name>quill::WorkPanel</name>
    <message>
        <source>눈금자 단위</source>
        <translation>Ruler Unit</translation>
    </message>
</context>
<context>
    <name>quill::ZoomPercentBox</name>
    <message>
        <source>화면 배율</source>
        <translation>Zoom</translation>
    </message>
</context>
</TS>
